// Helpers of the legacy tests (included by tests only): data sets at their defaults, a
// temporary folder, and targets of the data set as lists of numbers for comparisons with
// what a fixture wrote.
#pragma once
#include "design/model/dataset.h"
#include "design/model/defaults.h"
#include "design/model/projectfile_io.h"
#include "platform/notifier.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace design::legacy::test {

namespace fs = std::filesystem;

inline std::unique_ptr<DataSet> defaultDataSet() {
    auto d = std::make_unique<DataSet>();
    resetDataToDefaults(*d);
    return d;
}

// What a reader made of a file: the data set it filled (at its defaults before), its result
// and the boxes it showed.
struct Outcome {
    std::unique_ptr<DataSet> ds = defaultDataSet();
    pfile::FileError error = pfile::FileError::None;
    platform::RecordingNotifier boxes;
    fs::path path;
};

class Folder {
public:
    Folder() {
        std::string t = (fs::temp_directory_path() / "kz_legacy_XXXXXX").string();
        char* made = ::mkdtemp(t.data());
        path_ = made ? fs::path(made) : fs::path();
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

using Values = std::vector<double>;

// Elements from .. from + n - 1 of an array, as reals.
template <class A>
Values first(const A& a, int n, int from = 0) {
    Values v;
    for (int k = from; k < from + n; ++k) v.push_back(static_cast<double>(a[static_cast<std::size_t>(k)]));
    return v;
}

inline Values cat(std::initializer_list<Values> parts) {
    Values v;
    for (const Values& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The same list for each of n entries, one after the other.
template <class F>
Values each(int n, F f) {
    Values v;
    for (int k = 0; k < n; ++k) {
        Values p = f(k);
        v.insert(v.end(), p.begin(), p.end());
    }
    return v;
}

}  // namespace design::legacy::test
