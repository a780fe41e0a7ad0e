// For tests: something that is not a regular file, standing at a file's name.
#pragma once
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace platform::test {

// "FIFO", "FIFO a reader holds" (open for reading, so that a writer's open would not wait),
// "socket" (bound, for as long as this lives) or "folder" at `at`; removed at the end.
class NotAFile {
public:
    NotAFile(std::string kind, std::filesystem::path at) : kind_(std::move(kind)), at_(std::move(at)) {
        if (kind_.rfind("FIFO", 0) == 0) {
            made_ = ::mkfifo(at_.c_str(), 0666) == 0;
            if (made_ && kind_ != "FIFO") held_ = ::open(at_.c_str(), O_RDONLY | O_NONBLOCK);
        } else if (kind_ == "socket") {
            held_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, at_.c_str(), sizeof address.sun_path - 1);
            made_ = held_ >= 0 && ::bind(held_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        } else {
            std::error_code ec;
            made_ = std::filesystem::create_directory(at_, ec);
        }
    }
    NotAFile(const NotAFile&) = delete;
    NotAFile& operator=(const NotAFile&) = delete;
    ~NotAFile() {
        if (held_ >= 0) ::close(held_);
        std::error_code ec;
        std::filesystem::remove_all(at_, ec);
    }
    bool made() const { return made_; }
    // Whether what stands at the name is still of its kind.
    bool stands() const {
        struct stat st {};
        if (::lstat(at_.c_str(), &st) != 0) return false;
        if (kind_.rfind("FIFO", 0) == 0) return S_ISFIFO(st.st_mode);
        return kind_ == "socket" ? S_ISSOCK(st.st_mode) : S_ISDIR(st.st_mode);
    }

private:
    std::string kind_;
    std::filesystem::path at_;
    int held_ = -1;
    bool made_ = false;
};

}  // namespace platform::test
