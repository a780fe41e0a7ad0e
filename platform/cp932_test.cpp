#include "platform/cp932.h"
#include "platform/textfile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <algorithm>
#include <gtest/gtest.h>
#include <iconv.h>
#include <random>
#include <stdexcept>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct CodecCase { const char* utf8; const char* cp932; int width; };

// Characters that exist only in the Windows code page, and half-width katakana.
const CodecCase kCodecCases[] = {
    {"－", "\x81\x7C", 2},
    {"～", "\x81\x60", 2},
    {"⊿", "\x87\x99", 2},
    {"㎡", "\x87\x75", 2},
    {"ﾌﾞﾛｯｸ", "\xCC\xDE\xDB\xAF\xB8", 5},
    {"ケーソンA 1", "\x83\x50\x81\x5B\x83\x5C\x83\x93" "A 1", 11},
};

class Cp932File : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kz_cp932_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST(Cp932, CodecTable) {
    for (const auto& c : kCodecCases) {
        EXPECT_EQ(utf8ToCp932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
        EXPECT_EQ(cp932Width(c.utf8), c.width) << c.utf8;
        std::string strict;
        EXPECT_TRUE(cp932ToUtf8Strict(c.cp932, strict));
        EXPECT_EQ(strict, c.utf8);
    }
}

TEST_F(Cp932File, FileRoundTripKeepsCp932Bytes) {
    std::string bytes;
    for (const auto& c : kCodecCases) bytes += std::string(c.cp932) + "\r\n";
    fs::path in = dir / "in.txt", out = dir / "out.txt";
    { std::ofstream f(in, std::ios::binary); f << bytes; }

    auto lines = readTextLines(in);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), std::size(kCodecCases));
    for (std::size_t i = 0; i < lines->size(); ++i) {
        EXPECT_EQ((*lines)[i], kCodecCases[i].utf8);
        EXPECT_EQ(cp932Width((*lines)[i]), kCodecCases[i].width);
    }
    ASSERT_TRUE(writeTextLines(out, *lines));
    EXPECT_EQ(readFileBytes(out).value(), bytes);
}

TEST(Cp932, UnmappableAndInvalid) {
    // A character outside the code page is written as "?" and counts one byte.
    EXPECT_EQ(utf8ToCp932("a\xF0\x9F\x98\x80" "b"), "a?b");
    // A sequence cut short by ASCII text: each of its bytes is a "?"; the text around it,
    // ASCII or not, converts as usual.
    EXPECT_EQ(utf8ToCp932("a\xE6\x9C" "b"), "a??b");
    EXPECT_EQ(utf8ToCp932("ケ\xE3" "A ⊿"), "\x83\x50?A \x87\x99");
    EXPECT_EQ(cp932Width("\xF0\x9F\x98\x80"), 1);
    // A lone lead byte at the end, or a bad byte, decodes as U+FFFD; strict refuses.
    EXPECT_EQ(cp932ToUtf8("A\x82"), "A\xEF\xBF\xBD");
    std::string out;
    EXPECT_FALSE(cp932ToUtf8Strict("A\x82", out));
    EXPECT_EQ(cp932ToUtf8("\xA0" "B"), "\xEF\xBF\xBD" "B");
}

// What iconv's CP932 makes of a text, converted as a whole: the measure of the tables the
// conversion uses. A byte that does not decode becomes U+FFFD and the next byte is tried; a
// character that cannot be written becomes "?" and its UTF-8 sequence (or the stray byte) is
// passed over.
class IconvCp932 {
public:
    IconvCp932() : dec_(iconv_open("UTF-8", "CP932")), enc_(iconv_open("CP932", "UTF-8")) {}
    ~IconvCp932() {
        iconv_close(dec_);
        iconv_close(enc_);
    }
    bool ready() const { return dec_ != kFailed && enc_ != kFailed; }

    // Converts until the first error; returns false there with `used` the bytes taken.
    static bool run(iconv_t cd, std::string_view in, std::string& out, std::size_t& used) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        while (inLeft > 0) {
            char buf[256];
            char* outPtr = buf;
            std::size_t outLeft = sizeof buf;
            const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buf, static_cast<std::size_t>(outPtr - buf));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                used = in.size() - inLeft;
                return false;
            }
        }
        used = in.size();
        return true;
    }
    std::string decode(std::string_view bytes) const {
        std::string out;
        while (!bytes.empty()) {
            std::size_t used = 0;
            if (run(dec_, bytes, out, used)) break;
            out += "\xEF\xBF\xBD";
            bytes.remove_prefix(used + 1);
        }
        return out;
    }
    bool decodeStrict(std::string_view bytes, std::string& out) const {
        std::size_t used = 0;
        return run(dec_, bytes, out, used);
    }
    std::string encode(std::string_view utf8) const {
        std::string out;
        while (!utf8.empty()) {
            std::size_t used = 0;
            if (run(enc_, utf8, out, used)) break;
            out += '?';
            utf8.remove_prefix(used);
            utf8.remove_prefix(sequenceLength(utf8));
        }
        return out;
    }

private:
    static inline const iconv_t kFailed = reinterpret_cast<iconv_t>(-1);
    // A lead byte and as many continuation bytes as it announces, else 1.
    static std::size_t sequenceLength(std::string_view s) {
        const auto b = static_cast<unsigned char>(s[0]);
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        if (n > s.size()) return 1;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return 1;
        return n;
    }
    iconv_t dec_, enc_;
};

std::string utf8Of(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// Every character of the basic plane written, every byte and byte pair read, as iconv's
// CP932 does; the width of a character is the length of what it is written as.
TEST(Cp932, EveryCharacterAndEveryBytePairAsIconvConvertsThem) {
    const IconvCp932 iconvCp932;
    ASSERT_TRUE(iconvCp932.ready());
    int mismatches = 0;
    for (char32_t cp = 1; cp < 0x10000 && mismatches < 20; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const std::string ch = utf8Of(cp);
        const std::string expected = iconvCp932.encode(ch);
        if (utf8ToCp932(ch) != expected || cp932Width(ch) != static_cast<int>(expected.size())) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp);
            ++mismatches;
        }
    }
    for (int a = 0; a < 256 && mismatches < 20; ++a) {
        for (int b = -1; b < 256 && mismatches < 20; ++b) {
            std::string bytes(1, static_cast<char>(a));
            if (b >= 0) bytes += static_cast<char>(b);
            std::string strict, expectedStrict;
            const bool ok = cp932ToUtf8Strict(bytes, strict);
            const bool expectedOk = iconvCp932.decodeStrict(bytes, expectedStrict);
            if (cp932ToUtf8(bytes) != iconvCp932.decode(bytes) || ok != expectedOk || (ok && strict != expectedStrict)) {
                ADD_FAILURE() << "bytes " << std::hex << a << " " << b;
                ++mismatches;
            }
        }
    }
}

// Texts of random bytes, and of characters, some cut or broken, read and written as iconv
// does.
TEST(Cp932, MixedAndBrokenTextsAsIconvConvertsThem) {
    const IconvCp932 iconvCp932;
    ASSERT_TRUE(iconvCp932.ready());
    std::mt19937 random(932);
    const char32_t pieces[] = {U'A', U' ', U'ｱ', U'漢', U'－', U'～', U'⊿', U'㎡', U'€', U'😀', U'\uFFFE', U'é', U'\\', U'~'};
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        const int length = 1 + static_cast<int>(random() % 8);
        for (int k = 0; k < length; ++k) bytes += static_cast<char>(random() % 256);
        ASSERT_EQ(cp932ToUtf8(bytes), iconvCp932.decode(bytes)) << round;

        std::string text;
        for (int k = 0; k < length; ++k) {
            const auto pick = random() % (std::size(pieces) + 2);
            if (pick < std::size(pieces)) {
                text += utf8Of(pieces[pick]);
            } else if (pick == std::size(pieces)) {
                text += utf8Of(pieces[random() % std::size(pieces)]).substr(0, 1 + random() % 2);   // cut short
            } else {
                text += static_cast<char>(0x80 + random() % 128);   // a stray byte
            }
        }
        ASSERT_EQ(utf8ToCp932(text), iconvCp932.encode(text)) << round;
    }
    for (const char* text : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xE3\x81"})
        EXPECT_EQ(utf8ToCp932(text), iconvCp932.encode(text)) << text;
}

TEST(Cp932, CutPadAndFitNeverSplitACharacter) {
    struct Case { const char* text; int width; const char* cut; const char* fit; };
    const Case cases[] = {
        {"ab漢字", 3, "ab", "ab "},       // the kanji at bytes 3-4 would be split
        {"ab漢字", 4, "ab漢", "ab漢"},
        {"ab漢字", 10, "ab漢字", "ab漢字    "},
        {"ﾌﾞﾛｯｸ", 3, "ﾌﾞﾛ", "ﾌﾞﾛ"},
        {"漢", 1, "", " "},
        {"abc", 0, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cutToCp932Width(c.text, c.width), c.cut) << c.text << " " << c.width;
        EXPECT_EQ(fitToCp932Width(c.text, c.width), c.fit) << c.text << " " << c.width;
    }
    EXPECT_EQ(padToCp932Width("重力式", 8, true), "重力式  ");   // 6 bytes + 2 blanks
    EXPECT_EQ(padToCp932Width("重力式", 8, false), "  重力式");
    EXPECT_EQ(padToCp932Width("重力式堤体", 8, true), "重力式堤体");  // never cut
}

// ASCII runs are taken eight bytes at a time: characters and broken sequences before, on and
// after the border of such a word, after runs longer than one, and at the very end.
TEST(Cp932, TextsAcrossWordsOfAscii) {
    struct Case { std::string utf8, cp932; int width; };
    const Case cases[] = {
        {"abcdefg漢", "abcdefg\x8A\xBF", 9},                     // the kanji at byte 7
        {"abcdefgh漢ijklmnopq", "abcdefgh\x8A\xBF" "ijklmnopq", 19},  // at byte 8, ASCII after it
        {"abcdefghiｱ", "abcdefghi\xB1", 10},                     // a half-width katakana is one byte
        {"ﾌﾞﾛｯｸ１２３ABCDEFGHIJ字", "\xCC\xDE\xDB\xAF\xB8\x82\x50\x82\x51\x82\x52" "ABCDEFGHIJ\x8E\x9A", 23},
        {"0123456789abcdef\xE6\x9C", "0123456789abcdef??", 18},   // cut short at the end
        {"ABCDEFGH\xF0\x9F\x98\x80IJKLMNOP", "ABCDEFGH?IJKLMNOP", 17},  // outside the code page
        {"ABCDEFGHIJKLMNO\xC0\x80", "ABCDEFGHIJKLMNO?", 16},      // an overlong form
        {"ABCDEFGHIJKLMNOPQ\xED\xA0\x80" "R", "ABCDEFGHIJKLMNOPQ?R", 19},  // a surrogate
        {"ABCDEFGH\x80" "12345678", "ABCDEFGH?12345678", 17},     // a stray continuation byte
        {std::string(40, 'x'), std::string(40, 'x'), 40},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8ToCp932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(cp932Width(c.utf8), c.width) << c.utf8;
        std::string out = "\x91\x4F";   // what the buffer holds already stays
        appendUtf8AsCp932(out, c.utf8);
        EXPECT_EQ(out, "\x91\x4F" + c.cp932) << c.utf8;
    }
    // Reading: one byte can give three of UTF-8; a byte that is no character gives U+FFFD
    // (the strict reading refuses it).
    struct Read { std::string cp932, utf8; bool strict; };
    const Read reads[] = {
        {"ABCDEFGHIJ\xB1\xB2", "ABCDEFGHIJｱｲ", true},
        {std::string(9, '\xB1'), "ｱｱｱｱｱｱｱｱｱ", true},
        {"abcdefgh\x8A\xBF" "ijklmnopq", "abcdefgh漢ijklmnopq", true},
        {"ABCDEFGHI\x82", "ABCDEFGHI\xEF\xBF\xBD", false},         // a lead byte at the end
        {"ABCDEFGH\x82\x20Z", "ABCDEFGH\xEF\xBF\xBD Z", false},    // a lead byte before a blank
        {"ABCDEFGHIJKLMNOP\xA0" "Q", "ABCDEFGHIJKLMNOP\xEF\xBF\xBDQ", false},
    };
    for (const auto& r : reads) {
        EXPECT_EQ(cp932ToUtf8(r.cp932), r.utf8) << r.utf8;
        std::string strict;
        EXPECT_EQ(cp932ToUtf8Strict(r.cp932, strict), r.strict) << r.utf8;
        if (r.strict) {
            EXPECT_EQ(strict, r.utf8);
        }
    }
}

TEST(Cp932, LeadBytes) {
    const struct { unsigned char b; bool lead; } cases[] = {
        {0x80, false}, {0x81, true}, {0x9F, true}, {0xA0, false}, {0xB8, false},
        {0xDF, false}, {0xE0, true}, {0xFC, true}, {0xFD, false}, {0x41, false}};
    for (const auto& c : cases) EXPECT_EQ(isCp932LeadByte(c.b), c.lead) << int(c.b);
}

TEST(TextFile, SplitLinesStripsCrOnly) {
    auto lines = splitLines("a\r\nb\n\r\nc \r\nlast");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[1], "b");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "c ");   // trailing blanks are kept
    EXPECT_EQ(lines[4], "last");
    EXPECT_TRUE(splitLines("").empty());
    EXPECT_EQ(splitLines("x\r\n").size(), 1u);
}

TEST_F(Cp932File, LineReaderAndWriter) {
    fs::path p = dir / "w.txt";
    {
        TextWriter w(p);
        ASSERT_TRUE(w.isOpen());
        w.write("水位");
        w.write(" 1");
        w.line();
        w.line("end  ");
        EXPECT_TRUE(w.close());
    }
    EXPECT_EQ(readFileBytes(p).value(), "\x90\x85\x88\xCA 1\r\nend  \r\n");
    LineReader r;
    ASSERT_TRUE(r.open(p));
    std::string line;
    ASSERT_TRUE(r.next(line));
    EXPECT_EQ(line, "水位 1");
    EXPECT_EQ(r.lineNumber(), 1);
    ASSERT_TRUE(r.next(line));
    EXPECT_EQ(line, "end  ");
    EXPECT_FALSE(r.next(line));
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.open(dir / "missing.txt"));
    EXPECT_FALSE(readTextLines(dir / "missing.txt").has_value());
    TextWriter bad(dir / "no" / "such" / "dir.txt");
    EXPECT_FALSE(bad.isOpen());
}

// The writer gathers bytes before they go to the file: nothing is lost past the gathering
// size, when the writer ends without close, when it is moved, or when it opens another file.
TEST_F(Cp932File, WriterLosesNoBytesItGathers) {
    std::string expected;
    {
        TextWriter w(dir / "big.txt");
        for (int i = 0; i < 20000; ++i) {
            w.line("水位 " + std::to_string(i));
            expected += "\x90\x85\x88\xCA " + std::to_string(i) + "\r\n";
        }
        EXPECT_TRUE(w.close());
    }
    EXPECT_GT(expected.size(), 3u * 65536u);
    EXPECT_EQ(readFileBytes(dir / "big.txt").value(), expected);

    {
        TextWriter w(dir / "unclosed.txt");
        w.line("a");
        w.write("b");
    }
    EXPECT_EQ(readFileBytes(dir / "unclosed.txt").value(), "a\r\nb");

    {
        TextWriter first(dir / "first.txt");
        first.line("1");
        TextWriter moved(std::move(first));
        moved.line("2");
        TextWriter target(dir / "target.txt");
        target.line("t");
        target = std::move(moved);   // "target.txt" keeps its line; "first.txt" goes on
        target.line("3");
        target.open(dir / "second.txt");   // "first.txt" is finished before the next opens
        target.line("x");
    }
    EXPECT_EQ(readFileBytes(dir / "first.txt").value(), "1\r\n2\r\n3\r\n");
    EXPECT_EQ(readFileBytes(dir / "target.txt").value(), "t\r\n");
    EXPECT_EQ(readFileBytes(dir / "second.txt").value(), "x\r\n");
}

// A file written again holds the new text and nothing of the old, however the lengths
// compare and however the writer ends; it is the same file (its other names show the new
// text, its permissions stay), as when it was cut to nothing before.
TEST_F(Cp932File, RewritingAFileLeavesNothingOfTheOldText) {
    const std::string longText(70000, 'x');   // more than the writer gathers before it writes
    const struct {
        std::string before, after;
    } cases[] = {
        {"the first run wrote more", "less"}, {"short", "a longer second text"}, {"same", "SAME"},
        {"something", ""},                     {longText, "tail gone"},          {"x", longText},
    };
    for (bool closed : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(closed ? "closed, " : "not closed, ") + c.before.substr(0, 10) + " -> " +
                         c.after.substr(0, 10));
            const fs::path page = dir / "page.txt";
            {
                TextWriter w(page);
                w.write(c.before);
            }
            {
                TextWriter w(page);
                ASSERT_TRUE(w.isOpen());
                w.write(c.after);
                if (closed) {
                    EXPECT_TRUE(w.close());
                }
            }
            EXPECT_EQ(readFileBytes(page).value(), c.after);
        }
    }

    const fs::path shared = dir / "shared.txt", otherName = dir / "other-name.txt";
    writeTextLines(shared, {"old text, longer"});
    fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_hard_link(shared, otherName);
    {
        TextWriter w(shared);
        w.line("new");
        ASSERT_TRUE(w.close());
    }
    EXPECT_EQ(readFileBytes(otherName).value(), "new\r\n");
    EXPECT_EQ(fs::status(shared).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    {   // a writer moved into another keeps the file it writes and ends it there
        writeTextLines(dir / "moved.txt", {"the old text of the moved file"});
        TextWriter first(dir / "moved.txt");
        first.line("1");
        TextWriter target(dir / "other.txt");
        target = std::move(first);
        target.line("2");
    }
    EXPECT_EQ(readFileBytes(dir / "moved.txt").value(), "1\r\n2\r\n");
}

// A writer that replaces a file and that an exception ends while it writes (a run that stops
// midway) leaves the earlier file byte for byte and nothing beside it; an exception that is
// caught while the writer lives, or one that was already on its way when the writer began,
// does not keep its file from taking the target's place.
TEST_F(Cp932File, AWriterThatAnExceptionEndsLeavesTheEarlierFile) {
    const fs::path file = dir / "target.txt";
    auto others = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path() != file) ++n;
        return n;
    };
    const struct {
        const char* name;
        std::function<void()> write;
        std::string after;
    } cases[] = {
        {"text writer ended by an exception",
         [&] {
             TextWriter w;
             ASSERT_TRUE(w.openReplacing(file));
             w.line("new");
             throw std::runtime_error("stop");
         },
         "earlier\r\n"},
        {"file ended by an exception",
         [&] {
             RewrittenFile f;
             ASSERT_TRUE(f.openReplacing(file));
             f.stream() << "new";
             throw std::runtime_error("stop");
         },
         "earlier\r\n"},
        {"exception caught while it writes",
         [&] {
             TextWriter w;
             ASSERT_TRUE(w.openReplacing(file));
             try {
                 throw std::runtime_error("passing");
             } catch (const std::exception&) {
             }
             w.line("new");
         },
         "new\r\n"},
        {"begun while an exception unwinds",
         [&] {
             struct WritesAtItsEnd {
                 const fs::path& file;
                 ~WritesAtItsEnd() {
                     TextWriter w;
                     if (w.openReplacing(file)) w.line("new");
                 }
             };
             WritesAtItsEnd last{file};
             throw std::runtime_error("stop");
         },
         "new\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeTextLines(file, {"earlier"}));
        try {
            c.write();
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(readFileBytes(file).value(), c.after);
        EXPECT_EQ(others(), 0) << "a file left beside the target";
    }
}

// A file written anew on a file system that fills up midway: every writer that replaces a
// file (lines, a stream of lines, a copy, a writer with a check of its own) reports the
// failure, and the earlier file stays byte for byte, with nothing left beside it. With room
// enough the same writer replaces the file and keeps its permissions.
TEST_F(Cp932File, WritersThatReplaceAFileKeepTheEarlierOneWhenTheDiskFills) {
    const std::string earlier = "earlier file\r\nsecond line\r\n";
    const std::string longLine(70000, 'y');  // more than the writer gathers before it writes
    const fs::path source = dir / "source.bin";
    ASSERT_TRUE(writeTextLines(source, {longLine, "end"}));
    const std::string whole = longLine + "\r\nend\r\n";
    const struct {
        const char* name;
        std::function<bool(const fs::path&)> write;
    } writers[] = {
        {"lines", [&](const fs::path& p) { return writeTextLines(p, {longLine, "end"}); }},
        {"stream",
         [&](const fs::path& p) {
             TextWriter w;
             if (!w.openReplacing(p)) return false;
             w.line(longLine);
             w.line("end");
             return w.close();
         }},
        {"stream ended without close",
         [&](const fs::path& p) {
             {
                 TextWriter w;
                 if (!w.openReplacing(p)) return false;
                 w.line(longLine);
                 w.line("end");
             }
             return readFileBytes(p) == whole;
         }},
        {"copy", [&](const fs::path& p) { return copyFileReplacing(source, p); }},
        {"checked", [&](const fs::path& p) {
             return replaceFile(p, [&](TextWriter& w) {
                        w.line(longLine);
                        w.line("end");
                        return true;
                    })
                 .ok();
         }},
    };
    for (const auto& writer : writers) {
        for (std::uintmax_t room : {std::uintmax_t{0}, std::uintmax_t{5}, std::uintmax_t{65536}, std::uintmax_t{70001}}) {
            SCOPED_TRACE(std::string(writer.name) + ", room " + std::to_string(room));
            const fs::path file = dir / "target.txt";
            {
                std::ofstream out(file, std::ios::binary | std::ios::trunc);
                out << earlier;
            }
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
            failWritesAfter(room);
            const bool written = writer.write(file);
            failWritesAfter(std::nullopt);
            EXPECT_FALSE(written);
            EXPECT_EQ(readFileBytes(file).value(), earlier);
            int others = 0;
            for (const auto& e : fs::directory_iterator(dir))
                if (e.path() != file && e.path() != source) ++others;
            EXPECT_EQ(others, 0) << "a file left beside the target";

            ASSERT_TRUE(writer.write(file));
            EXPECT_EQ(readFileBytes(file).value(), whole);
            EXPECT_EQ(fs::status(file).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
    }
}

}  // namespace
