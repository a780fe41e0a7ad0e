/*
 * Lays report pages out as sheets of body rows. For each page, groupLines gathers the lines into
 * raw blocks, toBlock turns a raw block into rows by looking up its form and figure, and
 * PageLayout::run places the rows in page order, opening a new sheet when the next ones do not
 * fit. Headings wait in pending_ and running header rows in header_ until an instance or a new
 * sheet takes them, while used_ and content_ describe the sheet in progress. buildReport reads the
 * folder first and lays out second, and statusText words what was cut short or not found.
 */
#include "viewer/layout.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace viewer {

namespace {

using G = SheetGeometry;

// One printed row of a block: a text line, or a figure that takes `height` rows.
struct Row {
    std::vector<Cell> cells;
    RowStyle style = RowStyle::Body;
    int column = 0;
    bool rule = false;
    const Figure* figure = nullptr;
    double scale = 0;
    int height = 1;
};

// Only an Instance places its own rows when run() reaches it; the other kinds change what happens
// to the rows that follow.
enum class BlockKind { Heading, Instance, RunningHeader, ClearHeader, Keep };

struct Block {
    BlockKind kind = BlockKind::Instance;
    int digit = 0;
    int keep = 0;
    std::vector<Row> rows;

    int height() const {
        int h = 0;
        for (const Row& r : rows) h += r.height;
        return h;
    }
    // True also for a block without rows. A figure or a rule counts as something to show, so a
    // "$2" total row is not dropped as a spacer.
    bool blankOnly() const {
        for (const Row& r : rows) {
            if (r.figure || r.rule) return false;
            for (const Cell& c : r.cells)
                if (c.ch != " ") return false;
        }
        return true;
    }
};

// The lines of a page that make one block: its head line and the content lines after it.
struct RawBlock {
    BlockKind kind = BlockKind::Instance;
    int digit = 0;
    // Points into the page's lines, as contents does, so the page must not change while the blocks
    // are in use. Null for content lines that follow no form or figure.
    const PageLine* head = nullptr;
    std::vector<const PageLine*> contents;
};

// Content lines join the block opened last. After a heading, a "$R", a text line or a cleared
// header there is none to fill, so the first content line opens a block without a head and the
// following ones join it.
std::vector<RawBlock> groupLines(const PageFile& page) {
    std::vector<RawBlock> raw;
    long current = -1;   // the block that content lines fill
    for (const PageLine& line : page.lines) {
        switch (line.kind) {
        case LineKind::Heading:
            raw.push_back({BlockKind::Heading, line.digit, &line, {}});
            current = -1;
            break;
        case LineKind::Form:
        case LineKind::Figure:
            raw.push_back({BlockKind::Instance, line.digit, &line, {}});
            // An index rather than a pointer, because a later push_back may move the blocks.
            current = static_cast<long>(raw.size()) - 1;
            break;
        case LineKind::Content:
            if (current < 0) {
                raw.push_back({BlockKind::Instance, 0, nullptr, {}});
                current = static_cast<long>(raw.size()) - 1;
            }
            raw[static_cast<std::size_t>(current)].contents.push_back(&line);
            break;
        case LineKind::RunningHeader:
            if (line.name.empty()) {
                raw.push_back({BlockKind::ClearHeader, 0, &line, {}});
                current = -1;
            } else {
                raw.push_back({BlockKind::RunningHeader, 0, &line, {}});
                current = static_cast<long>(raw.size()) - 1;
            }
            break;
        case LineKind::BlockSize:
            raw.push_back({BlockKind::Keep, 0, &line, {}});
            current = -1;
            break;
        case LineKind::Text:
            raw.push_back({BlockKind::Instance, 0, &line, {}});
            current = -1;
            break;
        case LineKind::End:
            break;
        }
    }
    return raw;
}

// Lays out one page. A new object is made per page, so headings and running headers do not carry
// over to the next. It refers to the page inside the report, so report.pages must not change while
// run() works.
class PageLayout {
public:
    PageLayout(Report& report, FormLibrary& forms, std::size_t pageIndex, const SheetDone& sheetDone)
        : report_(report), forms_(forms), pageIndex_(pageIndex), page_(report.pages[pageIndex]),
          sheetDone_(sheetDone) {}

    void run() {
        // The blocks are made from the page's lines as the layout reaches them (a "$R" looks
        // a few ahead), so that a long page is not held as rows all at once.
        raw_ = groupLines(page_);
        // Must come before newSheet(): the count of sheets so far is the index of the sheet about
        // to be added.
        report_.firstSheet.push_back(report_.sheets.size());
        newSheet();
        for (std::size_t i = 0; i < raw_.size(); ++i) {
            dropBlocksBefore(i);
            const Block& b = block(i);
            switch (b.kind) {
            case BlockKind::Heading:
                pending_.insert(pending_.end(), b.rows.begin(), b.rows.end());
                break;
            case BlockKind::RunningHeader:
                header_ = b.rows;
                break;
            case BlockKind::ClearHeader:
                header_.clear();
                break;
            case BlockKind::Keep: {
                // Headings already waiting count too, as they land above the kept instances. With
                // 52 of 56 rows used, a heading and eight one-row instances need 9 rows: 61 is too
                // many, so a sheet is begun. A group too tall even for an empty sheet is left to
                // break where it stands.
                const int h = pendingHeight() + keptHeight(i + 1, b.keep);
                if (content_ && used_ + h > G::kBodyRows && h <= G::kBodyRows - headerHeight()) newSheet();
                break;
            }
            case BlockKind::Instance:
                placeInstance(b);
                break;
            }
        }
        // Headings at the end of a page have no instance to wait for and are printed here.
        for (const Row& r : pending_) placeRow(r);
        pending_.clear();
        if (pageCutShort(page_)) {
            // The reader sees where the page breaks off, on the page itself.
            Row gap, notice;
            notice.cells = cellsOf(kCutPageNotice);
            notice.style = RowStyle::Heading;
            placeRow(gap);
            placeRow(notice);
        }
        // newSheet() finishes a sheet only when another of the same page follows, so the last one
        // is finished here.
        finishSheet();
    }

private:
    Report& report_;
    FormLibrary& forms_;
    std::size_t pageIndex_;
    const PageFile& page_;
    const SheetDone& sheetDone_;
    std::vector<RawBlock> raw_;
    // A deque, because adding blocks at its end while looking ahead leaves the reference that
    // run() holds to the current block valid.
    std::deque<Block> made_;     // blocks made from raw_[madeFrom_] on
    std::size_t madeFrom_ = 0;
    std::vector<Row> pending_;   // headings waiting for the instance they head
    std::vector<Row> header_;    // running header
    int used_ = 0;               // body rows used on the current sheet
    bool content_ = false;       // the sheet holds more than its running header
    int sheetOfPage_ = 0;

    int pendingHeight() const {
        int h = 0;
        for (const Row& r : pending_) h += r.height;
        return h;
    }
    int headerHeight() const {
        int h = 0;
        for (const Row& r : header_) h += r.height;
        return h;
    }

    // Block i of the page, made (in page order) when first asked for.
    const Block& block(std::size_t i) {
        while (madeFrom_ + made_.size() <= i) made_.push_back(toBlock(raw_[madeFrom_ + made_.size()]));
        return made_[i - madeFrom_];
    }
    void dropBlocksBefore(std::size_t i) {
        while (madeFrom_ < i && !made_.empty()) {
            made_.pop_front();
            ++madeFrom_;
        }
    }

    // The rows of the next `count` instances (with the headings among them), up to the
    // next "$R", a "$1" instance or a heading after the first instance.
    int keptHeight(std::size_t from, int count) {
        int h = 0, instances = 0;
        for (std::size_t j = from; j < raw_.size() && instances < count; ++j) {
            const Block& b = block(j);
            if (b.kind == BlockKind::Keep) break;
            if (b.kind == BlockKind::Heading) {
                if (instances > 0) break;
                h += b.height();
            } else if (b.kind == BlockKind::Instance) {
                if (b.digit == 1 && instances > 0) break;
                h += b.height();
                ++instances;
            }
        }
        return h;
    }

    // Hands the sheet in progress on when the layout is followed sheet by sheet.
    void finishSheet() {
        if (!sheetDone_ || report_.sheets.empty()) return;
        sheetDone_(report_.sheets.size() - 1);
        Sheet& done = report_.sheets.back();
        done.texts = std::vector<PlacedText>();   // (assigning {} would keep the memory)
        done.rules = std::vector<int>();
        done.figures = std::vector<PlacedFigure>();
    }

    void newSheet() {
        // The first sheet of a page skips this, since the sheet before it belongs to another page,
        // whose run() has already finished it.
        if (sheetOfPage_ > 0) finishSheet();
        Sheet s;
        s.page = pageIndex_;
        s.sheetOfPage = sheetOfPage_++;
        report_.sheets.push_back(std::move(s));
        used_ = 0;
        content_ = false;
        // Uses put(), not placeRow(): a sheet holding only its header must still count as empty,
        // and placeRow() could call back into newSheet().
        for (const Row& r : header_) put(r);
    }

    void put(const Row& r) {
        Sheet& s = report_.sheets.back();
        if (r.figure) {
            s.figures.push_back(PlacedFigure{used_, r.height, r.figure, r.scale});
        } else {
            s.texts.push_back(PlacedText{used_, r.column, r.style, r.cells});
        }
        if (r.rule) s.rules.push_back(used_);
        used_ += r.height;
    }

    // On a sheet without content the row is put whatever its height, since a further sheet would
    // offer no more room.
    void placeRow(const Row& r) {
        if (content_ && used_ + r.height > G::kBodyRows) newSheet();
        put(r);
        content_ = true;
    }

    void placeInstance(const Block& b) {
        // Comes before the waiting headings are placed, so they move to the new sheet with the
        // instance.
        if (b.digit == 1 && content_) newSheet();
        const int h = pendingHeight() + b.height();
        if (b.digit == 2 && b.blankOnly() && (!content_ || used_ + h > G::kBodyRows)) {
            // A closing spacer does not open a sheet.
            return;
        }
        // Headings and instance move together if they fit on an empty sheet below its header. With
        // 50 rows used, 8 more give 58 and open a sheet; a block of 60 rows starts here and breaks
        // row by row.
        if (content_ && used_ + h > G::kBodyRows && h <= G::kBodyRows - headerHeight()) newSheet();
        for (const Row& r : pending_) placeRow(r);
        pending_.clear();
        for (const Row& r : b.rows) placeRow(r);
    }

    Row figureRow(const std::string& name) {
        Row r;
        std::string own = page_.fileName;
        // The page's own figure file has the same name with another ending: 08JIJYU.PDT gives
        // 08JIJYU.PZA.
        if (own.size() > 4) own = own.substr(0, own.size() - 4) + ".PZA";
        const Figure* fig = report_.figures.find(name, own);
        if (!fig) {
            if (std::find(report_.missingFigures.begin(), report_.missingFigures.end(), name) ==
                report_.missingFigures.end())
                report_.missingFigures.push_back(name);
            // The null figure tells toBlock to add no row.
            r.height = 0;
            return r;
        }
        r.figure = fig;
        r.scale = figureScale(*fig);
        const double mm = figureHeightUnits(*fig) * r.scale;
        // Rounds up to whole rows: 2700 units at 180/4200 mm are 115.7 mm, or 25.2 rows, so 26 are
        // taken. The small deduction keeps a rounding error from adding a row to a figure that
        // fills its rows exactly.
        r.height = std::max(1, static_cast<int>(std::ceil(mm / G::kRowPitch - 1e-9)));
        return r;
    }

    Block toBlock(const RawBlock& raw) {
        Block b;
        b.kind = raw.kind;
        b.digit = raw.digit;
        if (raw.kind == BlockKind::Keep) {
            b.keep = raw.head->number;
            return b;
        }
        if (raw.kind == BlockKind::ClearHeader) return b;
        if (raw.kind == BlockKind::Heading) {
            Row r;
            r.cells = pageTextCells(raw.head->text);
            if (raw.digit == 0) {
                r.style = RowStyle::MainHeading;
                r.height = 2;
            } else {
                r.style = RowStyle::Heading;
                // Indents by level: digit 1 starts at cell 0, digit 2 at cell 2, digit 3 at cell
                // 4.
                r.column = (raw.digit - 1) * 2;
            }
            b.rows.push_back(std::move(r));
            return b;
        }
        const PageLine* head = raw.head;
        if (head && head->kind == LineKind::Text) {
            Row r;
            r.cells = cellsOf(head->text);
            b.rows.push_back(std::move(r));
            return b;
        }
        const bool named = head && (head->kind == LineKind::Form || head->kind == LineKind::RunningHeader);
        // Without a form, whether none is named or none is found, the content lines are printed in
        // order and their numbers are ignored.
        const Form* form = named ? forms_.find(head->name, report_.notes) : nullptr;
        if (form) {
            for (const std::string& line : form->lines) {
                Row r;
                r.cells = form->withFields ? pageTextCells(line) : cellsOf(line);
                b.rows.push_back(std::move(r));
            }
            for (const PageLine* c : raw.contents) {
                const std::vector<Cell> text = pageTextCells(c->text);
                const auto fields = form->withFields ? form->fieldsOf(c->number) : std::vector<const FormField*>{};
                if (fields.empty()) {
                    const std::size_t at = static_cast<std::size_t>(form->firstContentLine + c->number);
                    if (b.rows.size() <= at) b.rows.resize(at + 1);
                    overlayCells(b.rows[at].cells, text);
                }
                for (const FormField* f : fields) {
                    // A silent field prints nothing, but its presence keeps the list from being
                    // empty, so the line does not fall back to the overlay rule above.
                    if (f->silent) continue;
                    // Blank cells up to the field's column shift the text into place. The text is
                    // not cut to the field's width, so a long value runs on over the form.
                    std::vector<Cell> placed(static_cast<std::size_t>(f->column), Cell{" ", 1, Shift::None});
                    placed.insert(placed.end(), text.begin(), text.end());
                    overlayCells(b.rows[static_cast<std::size_t>(f->line)].cells, placed);
                }
            }
        } else {
            for (const PageLine* c : raw.contents) {
                Row r;
                r.cells = pageTextCells(c->text);
                b.rows.push_back(std::move(r));
            }
        }
        if (head && head->total) {
            // The rule needs a row to stand above, even when the block printed nothing.
            if (b.rows.empty()) b.rows.emplace_back();
            b.rows.front().rule = true;
        }
        if (head && !head->figure.empty()) {
            Row f = figureRow(head->figure);
            if (f.figure) {
                // A figure line shows its figure above its content lines, a form below its own. As
                // the rule was set earlier, it stays with the first text row and not with a figure
                // inserted before it.
                if (head->kind == LineKind::Figure) b.rows.insert(b.rows.begin(), f);
                else b.rows.push_back(f);
            }
        }
        return b;
    }
};

}  // namespace

int figureHeightUnits(const Figure& figure) {
    if (figure.heightUnits > 0) return figure.heightUnits;
    // The extent alone ends at the lowest drawn point; the 100 units leave a margin below it.
    return figureExtent(figure).y + 100;
}

double figureScale(const Figure& figure) {
    // Room for a main heading above it.
    static_assert(G::kBodyHeight - 3 * G::kRowPitch == figure_geometry::kFigureHeightMm);
    // The height limit is 260.2 - 13.8 = 246.4 mm, which rounds up to 54 rows; with the two rows
    // of a main heading that makes the 56 of a sheet.
    return figure_geometry::figureMmPerUnit(figureExtent(figure).x, figureHeightUnits(figure));
}

// Starts the sheets afresh, so it can be run again on the same report. The list of missing figures
// is kept and only gains names it lacks.
void layoutPages(Report& report, FormLibrary& forms, const SheetDone& sheetDone) {
    report.sheets.clear();
    report.firstSheet.clear();
    for (std::size_t i = 0; i < report.pages.size(); ++i) PageLayout(report, forms, i, sheetDone).run();
}

Report buildReport(const fs::path& folder, const std::vector<fs::path>& furtherFormFolders) {
    Report report = readReport(folder);
    FormLibrary forms(folder, furtherFormFolders);
    layoutPages(report, forms);
    // Read after the layout, because forms are looked up only while blocks are made. A caller that
    // runs layoutPages itself has to fetch this list from its own library.
    report.missingForms = forms.missing();
    return report;
}

Report readReport(const fs::path& folder) {
    Report report;
    report.folder = folder;
    report.figures.load(folder, report.notes);
    for (const fs::path& path : pageFilesInOrder(folder)) {
        auto page = readPage(path);
        if (!page) {
            report.notes.push_back("帳票 " + path.filename().string() + " が読めません");
            // An unreadable page leaves a note and the remaining pages are still read.
            continue;
        }
        // Has to precede the move below, which takes the page's contents away.
        if (pageCutShort(*page)) report.cutPages.push_back(page->fileName);
        report.pages.push_back(std::move(*page));
    }
    return report;
}

// Empty when there is nothing to tell. Otherwise the parts are joined by " / ", the lists of names
// first and the notes last.
std::string statusText(const Report& report) {
    std::string s;
    auto part = [&s](const std::string& text) {
        if (!s.empty()) s += " / ";
        s += text;
    };
    auto names = [&part](const char* caption, const std::vector<std::string>& list) {
        if (list.empty()) return;
        std::string text = caption;
        for (std::size_t i = 0; i < list.size(); ++i) text += (i ? ", " : "") + list[i];
        part(text);
    };
    names("途中で途切れている帳票(計算が正常に終了していない可能性があります): ", report.cutPages);
    names("図の無いもの(表示を省略): ", report.missingFigures);
    names("フォームの無いもの(ラベルを省略): ", report.missingForms);
    for (const std::string& n : report.notes) part(n);
    return s;
}

}  // namespace viewer
