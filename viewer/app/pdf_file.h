// The file a PDF is written into: made beside the file it replaces (platform's writer), put
// in its place only when every byte was written and the file closed whole; otherwise the
// earlier file stays as it was and nothing is left beside it.
#pragma once
#include <QIODevice>
#include <filesystem>
#include <string>

#include "platform/textfile.h"

namespace viewer {

class PdfFile : public QIODevice {
public:
    PdfFile() = default;
    ~PdfFile() override;
    // Makes the new file beside `target`, opened for writing; false (failure() tells why)
    // when none can be made or the target may not be replaced (not a regular file, another
    // user's, read-only).
    bool openReplacing(const std::filesystem::path& target);
    // Puts the file in its target's place; false when a write or the close failed.
    bool commit();
    // Ends without touching the target.
    void discard();
    // Why the file could not be made or written whole, in the words of the system's boxes;
    // empty when nothing failed.
    std::string failure() const;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    platform::RewrittenFile file_;
};

}  // namespace viewer
