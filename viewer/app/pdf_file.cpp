/*
 * Passes bytes written through Qt on to a platform file, which replaces its target only on
 * commit(); discard() or destruction abandons it.
 */
#include "viewer/app/pdf_file.h"

namespace viewer {

PdfFile::~PdfFile() { discard(); }

bool PdfFile::openReplacing(const std::filesystem::path& target) {
    discard();
    if (!file_.openReplacing(target)) return false;
    return QIODevice::open(QIODevice::WriteOnly);
}

qint64 PdfFile::writeData(const char* data, qint64 size) {
    if (!file_.isOpen()) return -1;
    file_.stream().write(data, static_cast<std::streamsize>(size));
    // The stream gives no partial count, so a block counts as wholly written or failed.
    return file_.good() ? size : -1;
}

bool PdfFile::commit() {
    if (!file_.isOpen()) return false;
    QIODevice::close();
    return file_.close();
}

void PdfFile::discard() {
    // The destructor and openReplacing() also come here with a device never opened.
    if (isOpen()) QIODevice::close();
    file_.discard();
}

std::string PdfFile::failure() const { return platform::writeErrorText(file_.error(), file_.path()); }

}  // namespace viewer
