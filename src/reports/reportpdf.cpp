// The report as a PDF file, written with libharu: the rows' pages as text in the standard
// Helvetica fonts, placed where the pages' layout puts them, and the chart's page drawn through
// a painter whose paths and text go onto the page as they are.
#include <fontconfig/fontconfig.h>
#include <hpdf.h>
#include <zlib.h>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "reports/report.h"

namespace tillora::reports {

namespace {

// WinAnsi, the standard fonts' encoding: Latin-1 but for 0x80 to 0x9F, which hold these.
constexpr std::array<char16_t, 32> kWinAnsiHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A letter's byte in WinAnsi; false when it is not among them. Control characters become
// spaces, as libharu takes texts that end at their first zero.
bool winAnsiByte(char16_t c, uchar& b) {
    if (c < 0x20) {
        b = ' ';
    } else if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
        b = uchar(c);
    } else {
        const auto* hit = std::find(kWinAnsiHigh.begin(), kWinAnsiHigh.end(), c);
        if (hit == kWinAnsiHigh.end()) return false;
        b = uchar(0x80 + (hit - kWinAnsiHigh.begin()));
    }
    return true;
}

// The text in WinAnsi; false when a letter is not among it.
bool winAnsi(const QString& text, QByteArray& out) {
    out.resize(text.size());
    char* o = out.data();
    for (const QChar letter : text) {
        uchar b;
        if (!winAnsiByte(letter.unicode(), b)) return false;
        *o++ = char(b);
    }
    return true;
}

// A TrueType file of DejaVu Sans (or what fontconfig has in its place), for the letters the
// standard fonts lack; empty when there is none.
QByteArray unicodeFontFile(bool bold) {
    QByteArray file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(
        bold ? "DejaVu Sans:bold:fontformat=TrueType" : "DejaVu Sans:fontformat=TrueType"));
    if (!pattern) return file;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            QByteArray(reinterpret_cast<const char*>(path)).toLower().endsWith(".ttf"))
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

void failed(HPDF_STATUS, HPDF_STATUS, void* flag) {
    *static_cast<bool*>(flag) = true;
}

// One PDF document being written, and its fonts.
class Document {
  public:
    explicit Document(const Definition& d) : doc_(HPDF_New(failed, &failed_)) {
        if (!doc_) {
            failed_ = true;
            return;
        }
        HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
        HPDF_SetInfoAttr(doc_, HPDF_INFO_CREATOR, "Tillora");
        QByteArray title;
        if (winAnsi(d.title, title)) HPDF_SetInfoAttr(doc_, HPDF_INFO_TITLE, title.constData());
        standard_[0] = HPDF_GetFont(doc_, "Helvetica", "WinAnsiEncoding");
        standard_[1] = HPDF_GetFont(doc_, "Helvetica-Bold", "WinAnsiEncoding");
    }
    ~Document() {
        if (doc_) HPDF_Free(doc_);
        if (deflating_) deflateEnd(&zip_);
    }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    bool ok() const { return !failed_; }

    HPDF_Font standard(bool bold) const { return standard_[bold]; }

    // Each WinAnsi letter's width in the standard font, in thousandths of its size, as
    // libharu measures it: the same in every document, asked of libharu once a run.
    const std::array<int, 256>& widths(bool bold) const {
        static std::once_flag measured;
        static std::array<std::array<int, 256>, 2> widths{};
        std::call_once(measured, [this] {
            for (size_t f = 0; f < 2; ++f)
                for (int c = 1; c < 256; ++c) {
                    const HPDF_BYTE letter = HPDF_BYTE(c);
                    widths[f][size_t(c)] = int(HPDF_Font_TextWidth(standard_[f], &letter, 1).width);
                }
        });
        return widths[bold];
    }

    // The content of the page being written is gathered here in its order, and deflated when
    // the page is done at zlib's fastest level by one stream the document keeps, in place of
    // libharu's deflating at its default level with a stream set up anew for each page, which
    // took longer than writing the page. The operators written here are added after what
    // libharu wrote into the page's content since the last call.
    void append(HPDF_Page page, const std::string& operators) {
        gather(page);
        page_.append(operators);
    }

    // The page done: its content deflated and handed to libharu as it is, its dictionary then
    // naming its filter itself; a content that cannot be deflated here goes back to libharu,
    // which deflates it.
    void pack(HPDF_Page page) {
        gather(page);
        auto* attr = static_cast<HPDF_PageAttr>(page->attr);
        HPDF_Dict dict = attr->contents;
        const bool packed = !failed_ && dict && dict->filter == HPDF_STREAM_FILTER_FLATE_DECODE &&
                            !dict->write_fn && deflated();
        const char* content = packed ? packed_.data() : page_.data();
        const size_t size = packed ? packedSize_ : page_.size();
        if (size > 0 && HPDF_Stream_Write(attr->stream, reinterpret_cast<const HPDF_BYTE*>(content),
                                          HPDF_UINT(size)) != HPDF_OK)
            failed_ = true;
        if (packed) {
            dict->filter = HPDF_STREAM_FILTER_NONE;
            dict->write_fn = namesDeflated;
        }
        page_.clear();
    }

    HPDF_Page addPage(const QSizeF& points) {
        HPDF_Page page = HPDF_AddPage(doc_);
        HPDF_Page_SetWidth(page, HPDF_REAL(points.width()));
        HPDF_Page_SetHeight(page, HPDF_REAL(points.height()));
        return page;
    }

    // A text as one of the document's fonts writes it: WinAnsi in Helvetica, or UTF-8 in the
    // embedded font for a text with other letters (the letters missing as ? without one).
    struct Run {
        HPDF_Font font = nullptr;
        QByteArray bytes;
    };
    Run run(const QString& text, bool bold) {
        Run r{standard_[bold], {}};
        if (winAnsi(text, r.bytes)) return r;
        if (HPDF_Font font = unicode(bold)) return {font, text.toUtf8()};
        QString plain = text;
        for (QChar& c : plain)
            if (QByteArray one; !winAnsi(QString(c), one)) c = QLatin1Char('?');
        winAnsi(plain, r.bytes);
        return r;
    }

    QByteArray bytes() {
        if (failed_ || HPDF_SaveToStream(doc_) != HPDF_OK) return QByteArray();
        HPDF_UINT32 size = HPDF_GetStreamSize(doc_);
        QByteArray out(qsizetype(size), Qt::Uninitialized);
        if (HPDF_ReadFromStream(doc_, reinterpret_cast<HPDF_BYTE*>(out.data()), &size) != HPDF_OK ||
            failed_)
            return QByteArray();
        out.resize(qsizetype(size));
        return out;
    }

  private:
    // What libharu wrote into the page's content, moved to the end of the page's gathered
    // content.
    void gather(HPDF_Page page) {
        HPDF_Stream content = static_cast<HPDF_PageAttr>(page->attr)->stream;
        if (content->type != HPDF_STREAM_MEMORY) return;
        const HPDF_UINT n = HPDF_MemStream_GetBufCount(content);
        if (n == 0) return;
        for (HPDF_UINT i = 0; i < n; ++i) {
            HPDF_UINT length = 0;
            if (const HPDF_BYTE* piece = HPDF_MemStream_GetBufPtr(content, i, &length))
                page_.append(reinterpret_cast<const char*>(piece), length);
        }
        HPDF_MemStream_FreeData(content);
    }

    // The page's gathered content deflated into the first `packedSize_` bytes of `packed_`;
    // false when zlib failed.
    bool deflated() {
        if (!deflating_) {
            // A window of 4 KB and a small hash: a page's content is a few KB, and so the
            // stream is set up again quickly for each page.
            if (deflateInit2(&zip_, Z_BEST_SPEED, Z_DEFLATED, 12, 6, Z_DEFAULT_STRATEGY) != Z_OK)
                return false;
            deflating_ = true;
        } else if (deflateReset(&zip_) != Z_OK) {
            return false;
        }
        const uLong bound = deflateBound(&zip_, uLong(page_.size()));
        if (packed_.size() < bound) packed_.resize(bound);
        zip_.next_in = reinterpret_cast<Bytef*>(page_.data());
        zip_.avail_in = uInt(page_.size());
        zip_.next_out = reinterpret_cast<Bytef*>(packed_.data());
        zip_.avail_out = uInt(packed_.size());
        if (deflate(&zip_, Z_FINISH) != Z_STREAM_END) return false;
        packedSize_ = size_t(zip_.total_out);
        return true;
    }

    // Written into a packed content's dictionary, which libharu would otherwise leave without
    // a filter.
    static HPDF_STATUS namesDeflated(HPDF_Dict, HPDF_Stream out) {
        return HPDF_Stream_WriteStr(out, "/Filter /FlateDecode\012");
    }

    HPDF_Font unicode(bool bold) {
        if (!tried_[bold]) {
            tried_[bold] = true;
            const QByteArray file = unicodeFontFile(bold);
            if (!file.isEmpty()) {
                if (!utf_) HPDF_UseUTFEncodings(doc_);
                utf_ = true;
                // A font that does not load is no failure of the document: its letters are ?.
                const bool before = failed_;
                if (const char* name = HPDF_LoadTTFontFromFile(doc_, file.constData(), HPDF_TRUE))
                    unicode_[bold] = HPDF_GetFont(doc_, name, "UTF-8");
                if (unicode_[bold] && !writeToUnicode(unicode_[bold])) unicode_[bold] = nullptr;
                if (!unicode_[bold]) HPDF_ResetError(doc_);
                failed_ = before;
            }
        }
        return unicode_[bold];
    }

    // The embedded font's text map, written anew: libharu writes the encoding's CMap there,
    // whose CID ranges a text map may not hold, and readers then cannot tell the letters. The
    // font's codes are the letters' own code points (Identity-H), so the map gives each code
    // itself, in ranges that keep to one high byte as a text map's ranges must; the surrogates
    // are no letters.
    static bool writeToUnicode(HPDF_Font font) {
        auto map = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(font, "ToUnicode", HPDF_OCLASS_DICT));
        if (!map || !map->stream || map->stream->type != HPDF_STREAM_MEMORY) return false;
        HPDF_MemStream_FreeData(map->stream);
        std::string cmap =
            "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
            "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
            "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
            "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        std::vector<int> highs;
        for (int high = 0; high < 256; ++high)
            if (high < 0xD8 || high > 0xDF) highs.push_back(high);
        constexpr size_t kPerBlock = 100;  // the most entries a block may hold
        char line[32];
        for (size_t first = 0; first < highs.size(); first += kPerBlock) {
            const size_t n = std::min(kPerBlock, highs.size() - first);
            cmap += std::to_string(n) + " beginbfrange\n";
            for (size_t i = first; i < first + n; ++i) {
                std::snprintf(line, sizeof line, "<%02X00> <%02XFF> <%02X00>\n", highs[i], highs[i],
                              highs[i]);
                cmap += line;
            }
            cmap += "endbfrange\n";
        }
        cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        return HPDF_Stream_Write(map->stream, reinterpret_cast<const HPDF_BYTE*>(cmap.data()),
                                 HPDF_UINT(cmap.size())) == HPDF_OK;
    }

    bool failed_ = false;
    HPDF_Doc doc_ = nullptr;
    std::array<HPDF_Font, 2> standard_{};
    std::array<HPDF_Font, 2> unicode_{};
    std::array<bool, 2> tried_{};
    bool utf_ = false;
    z_stream zip_{};
    bool deflating_ = false;
    std::string page_, packed_;
    size_t packedSize_ = 0;
};

double widthOf(const Document::Run& run, double size) {
    const HPDF_TextWidth w =
        HPDF_Font_TextWidth(run.font, reinterpret_cast<const HPDF_BYTE*>(run.bytes.constData()),
                            HPDF_UINT(run.bytes.size()));
    return double(w.width) * size / 1000;
}

bool bold(const QFont& font) {
    return font.weight() >= QFont::DemiBold;
}

// Positions in the page's content are kept in whole ten-thousandths of a point, the precision
// they are written in, so that a move written from the last one adds no error to the next.
constexpr double kUnits = 10000;

qint64 units(double points) {
    return qint64(std::floor(points * kUnits + 0.5));
}

// A length in units written as PDF writes a number: "-12.5", "0", "43.0621".
void appendNumber(std::string& out, qint64 value) {
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value / qint64(kUnits)).ptr;
    out.append(digits, end);
    qint64 fraction = value % qint64(kUnits);
    if (fraction == 0) return;
    char places[4];
    for (int i = 3; i >= 0; --i, fraction /= 10) places[i] = char('0' + fraction % 10);
    int n = 4;
    while (places[n - 1] == '0') --n;
    out += '.';
    out.append(places, size_t(n));
}

// A text as a PDF string in WinAnsi, its brackets and backslashes escaped, added to `out` with
// the sum of its letters' widths in `width` (from `widths`, each letter's); false, `out` as it
// was, when a letter is not among WinAnsi's.
bool appendWinAnsi(std::string& out, const QString& text, const std::array<int, 256>& widths,
                   int& width) {
    const size_t start = out.size();
    out.resize(start + size_t(text.size()) * 2 + 2);
    char* o = out.data() + start;
    *o++ = '(';
    int sum = 0;
    for (const QChar letter : text) {
        const char16_t c = letter.unicode();
        uchar b = uchar(c);
        if ((c < 0x20 || c >= 0x80) && !winAnsiByte(c, b)) {
            out.resize(start);
            return false;
        }
        if (b == '(' || b == ')' || b == '\\') *o++ = '\\';
        *o++ = char(b);
        sum += widths[b];
    }
    *o++ = ')';
    out.resize(size_t(o - out.data()));
    width = sum;
    return true;
}

// The text of a page of rows, written in one text object in the pages' dots: each piece placed
// from the last, and one on a line below the last piece's in its column by the line's leading
// alone. The operators of texts in the standard fonts are written into the page's content as
// they are; a text in the embedded font goes through libharu, which encodes its letters.
class Text {
  public:
    Text(Document& doc, HPDF_Page page, const QTransform& toPage, double line)
        : doc_(doc), page_(page), toPage_(toPage), scale_(toPage.m11()) {
        leading_ = units(line * scale_);
        appendNumber(ops_, leading_);
        ops_ += " TL\n";
        flush();
        HPDF_Page_BeginText(page_);
    }
    ~Text() {
        flush();
        HPDF_Page_EndText(page_);
    }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // `x` is where the text starts, ends or is centred on, as `align` says.
    void write(double x, double baseline, const QString& text, const QFont& font,
               Qt::Alignment align = Qt::AlignLeft) {
        if (text.isEmpty()) return;
        const bool strong = bold(font);
        const double size = font.pixelSize() * scale_;
        const QPointF at = toPage_.map(QPointF(x, baseline));
        // The text in the standard font goes to the side, to be written once it is placed.
        int thousandths = 0;
        string_.clear();
        const bool standard = appendWinAnsi(string_, text, doc_.widths(strong), thousandths);
        const Document::Run run =
            standard ? Document::Run{doc_.standard(strong), {}} : doc_.run(text, strong);
        double left = at.x();
        if (align & (Qt::AlignRight | Qt::AlignHCenter)) {
            const double width = standard ? thousandths * size / 1000 : widthOf(run, size);
            left -= width / (align & Qt::AlignRight ? 1 : 2);
        }
        if (run.font != font_ || size != size_) {
            flush();
            HPDF_Page_SetFontAndSize(page_, run.font, HPDF_REAL(size));
            font_ = run.font;
            size_ = size;
        }
        qint64 toX = units(left);
        qint64 toY = units(at.y());
        // Lines below the last piece's, in its column: passed by the leading alone.
        const qint64 lines = leading_ > 0 ? (y_ - toY + leading_ / 2) / leading_ : 0;
        const bool below = std::abs(toX - x_) <= 10 && lines >= 1 && lines < 1000 &&
                           std::abs(y_ - lines * leading_ - toY) <= 10;
        if (below) {
            toX = x_;
            toY = y_ - lines * leading_;
        }
        if (!standard) {
            flush();
            if (below) {
                for (qint64 i = 1; i < lines; ++i) HPDF_Page_MoveToNextLine(page_);
                HPDF_Page_ShowTextNextLine(page_, run.bytes.constData());
            } else {
                HPDF_Page_MoveTextPos(page_, HPDF_REAL(double(toX - x_) / kUnits),
                                      HPDF_REAL(double(toY - y_) / kUnits));
                HPDF_Page_ShowText(page_, run.bytes.constData());
            }
        } else if (below) {
            for (qint64 i = 1; i < lines; ++i) ops_ += "T*\n";
            ops_ += string_;
            ops_ += " '\n";
        } else {
            appendNumber(ops_, toX - x_);
            ops_ += ' ';
            appendNumber(ops_, toY - y_);
            ops_ += " Td\n";
            ops_ += string_;
            ops_ += " Tj\n";
        }
        x_ = toX;
        y_ = toY;
    }

  private:
    // The operators so far into the page's content, before libharu writes there.
    void flush() {
        if (ops_.empty()) return;
        doc_.append(page_, ops_);
        ops_.clear();
    }

    Document& doc_;
    HPDF_Page page_;
    QTransform toPage_;
    double scale_;
    qint64 leading_ = 0;
    HPDF_Font font_ = nullptr;
    double size_ = 0;
    qint64 x_ = 0, y_ = 0;  // where the last piece's line starts
    std::string ops_;
    std::string string_;
};

bool rightAligned(Column::Kind kind) {
    return kind == Column::Kind::Number || kind == Column::Kind::Money;
}

double baseline(const QFont& font, double top, double height) {
    const QFontMetricsF fm(font);
    return top + (height + fm.ascent() - fm.descent()) / 2;
}

void line(HPDF_Page page, const QTransform& toPage, double y, double width) {
    const QPointF from = toPage.map(QPointF(0, y)), to = toPage.map(QPointF(width, y));
    HPDF_Page_MoveTo(page, HPDF_REAL(from.x()), HPDF_REAL(from.y()));
    HPDF_Page_LineTo(page, HPDF_REAL(to.x()), HPDF_REAL(to.y()));
    HPDF_Page_Stroke(page);
}

// A page of rows with its heading, as drawPage draws it: the same texts at the same places.
void writeRows(Document& doc, HPDF_Page page, const QTransform& toPage, const Pages& pages,
               int number) {
    const Laid& report = *pages.report;
    const Definition& d = *report.definition;
    const double width = pages.size.width();
    const double lineHeight = pages.line;
    const double y0 = pages.titleLine * 2 + lineHeight * 1.5;
    const int rowPage = pages.chart ? number - 1 : number;
    const qsizetype first = qsizetype(rowPage) * pages.rowsPerPage;
    const qsizetype last = std::min<qsizetype>(report.rows.size(), first + pages.rowsPerPage);
    auto top = [&](qsizetype r) { return pages.top + double(r - first) * lineHeight; };

    // A hairline, as a painter's default pen draws in dots.
    HPDF_Page_SetLineWidth(page, HPDF_REAL(toPage.m11()));
    line(page, toPage, y0 + lineHeight, width);
    for (qsizetype r = first; r < last; ++r) {
        const Laid::Row::Kind kind = report.rows[r].kind;
        if (kind == Laid::Row::Kind::GroupTotal || kind == Laid::Row::Kind::GrandTotal)
            line(page, toPage, top(r), width);
    }

    Text text(doc, page, toPage, lineHeight);
    const double titleBase = baseline(pages.title, 0, pages.titleLine);
    text.write(0, titleBase, report.business, pages.title);
    text.write(0, titleBase + pages.titleLine, d.title, pages.title);
    const double bodyBase = baseline(pages.body, 0, lineHeight);
    const double boldBase = baseline(pages.bold, 0, lineHeight);
    text.write(0, pages.titleLine * 2 + bodyBase, report.caption, pages.body);
    text.write(width, pages.titleLine * 2 + bodyBase, QStringLiteral("Printed ") + report.printed,
               pages.body, Qt::AlignRight);
    text.write(width / 2, pages.size.height() - lineHeight + bodyBase,
               QStringLiteral("Page %1 of %2").arg(number + 1).arg(pages.count), pages.body,
               Qt::AlignHCenter);
    for (qsizetype i = 0; i < d.columns.size(); ++i) {
        const QRectF& c = pages.columns[i];
        const bool right = rightAligned(d.columns[i].kind);
        text.write(right ? c.right() : c.left(), y0 + boldBase,
                   fitted(pages, d.columns[i].heading, i, true), pages.bold,
                   right ? Qt::AlignRight : Qt::AlignLeft);
    }
    // Column by column, so that most pieces go on the line below the last.
    for (qsizetype i = 0; i < pages.columns.size(); ++i) {
        const QRectF& c = pages.columns[i];
        const bool right = rightAligned(d.columns[i].kind);
        for (qsizetype r = first; r < last; ++r) {
            const Laid::Row& row = report.rows[r];
            const bool strong = row.kind != Laid::Row::Kind::Detail;
            const QFont& font = strong ? pages.bold : pages.body;
            const double base = top(r) + (strong ? boldBase : bodyBase);
            if (row.kind == Laid::Row::Kind::Group) {
                if (i == 0) text.write(0, base, row.cells.value(0), font);
                continue;
            }
            if (i >= row.cells.size() || row.cells[i].isEmpty()) continue;
            if (strong && i == 0) {
                text.write(c.left(), base, fittedLabel(pages, row), font);
                continue;
            }
            text.write(right ? c.right() : c.left(), base, fitted(pages, row.cells[i], i, strong),
                       font, right ? Qt::AlignRight : Qt::AlignLeft);
        }
    }
}

// What a painter draws on a page of the document: its paths filled and stroked, its text as
// text in the document's fonts. Enough for the chart's page; clipping, gradients (their first
// colour) and pictures are not kept.
class PageEngine : public QPaintEngine {
  public:
    PageEngine(Document& doc, HPDF_Page page, const QTransform& toPage)
        : QPaintEngine(AllFeatures), doc_(doc), page_(page), toPage_(toPage) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& changed) override {
        const DirtyFlags dirty = changed.state();
        if (dirty & DirtyPen) pen_ = changed.pen();
        if (dirty & DirtyBrush) brush_ = changed.brush();
        if (dirty & DirtyTransform) transform_ = changed.transform();
    }

    void drawPath(const QPainterPath& path) override {
        if (path.isEmpty()) return;
        // The colours and the line's width first: a path once begun takes nothing but itself.
        const bool fill = brush_.style() != Qt::NoBrush && colour(brush_).alpha();
        const bool stroke = pen_.style() != Qt::NoPen && pen_.color().alpha();
        if (!fill && !stroke) return;
        if (fill) {
            const QColor c = colour(brush_);
            HPDF_Page_SetRGBFill(page_, HPDF_REAL(c.redF()), HPDF_REAL(c.greenF()),
                                 HPDF_REAL(c.blueF()));
        }
        if (stroke) {
            const QColor c = pen_.color();
            HPDF_Page_SetRGBStroke(page_, HPDF_REAL(c.redF()), HPDF_REAL(c.greenF()),
                                   HPDF_REAL(c.blueF()));
            // A cosmetic pen is as wide as the device's dot, another as its transform makes it.
            const double w = pen_.isCosmetic()
                                 ? std::max(1.0, pen_.widthF())
                                 : pen_.widthF() * std::sqrt(std::abs(transform_.determinant()));
            HPDF_Page_SetLineWidth(page_, HPDF_REAL(std::min(w * toPage_.m11(), 100.0)));
        }
        const QTransform to = transform_ * toPage_;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element& e = path.elementAt(i);
            const QPointF p = to.map(QPointF(e.x, e.y));
            if (e.isMoveTo()) {
                HPDF_Page_MoveTo(page_, HPDF_REAL(p.x()), HPDF_REAL(p.y()));
            } else if (e.isLineTo()) {
                HPDF_Page_LineTo(page_, HPDF_REAL(p.x()), HPDF_REAL(p.y()));
            } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
                const QPointF p2 = to.map(QPointF(path.elementAt(i + 1)));
                const QPointF p3 = to.map(QPointF(path.elementAt(i + 2)));
                HPDF_Page_CurveTo(page_, HPDF_REAL(p.x()), HPDF_REAL(p.y()), HPDF_REAL(p2.x()),
                                  HPDF_REAL(p2.y()), HPDF_REAL(p3.x()), HPDF_REAL(p3.y()));
                i += 2;
            }
        }
        const bool oddEven = path.fillRule() == Qt::OddEvenFill;
        if (fill && stroke)
            oddEven ? HPDF_Page_EofillStroke(page_) : HPDF_Page_FillStroke(page_);
        else if (fill)
            oddEven ? HPDF_Page_Eofill(page_) : HPDF_Page_Fill(page_);
        else
            HPDF_Page_Stroke(page_);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count < 2) return;
        QPainterPath path;
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i) path.lineTo(points[i]);
        if (mode == PolylineMode) {
            const QBrush brush = brush_;
            brush_ = Qt::NoBrush;
            drawPath(path);
            brush_ = brush;
            return;
        }
        path.closeSubpath();
        drawPath(path);
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QString text = item.text();
        if (text.isEmpty()) return;
        const QFont font = item.font();
        const QTransform to = transform_ * toPage_;
        const double k = std::sqrt(std::abs(to.determinant()));
        if (k <= 0) return;
        const double pixels =
            font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 1200 / 72;
        const Document::Run run = doc_.run(text, bold(font));
        const QPointF at = to.map(p);
        const QColor c = pen_.color();
        HPDF_Page_BeginText(page_);
        HPDF_Page_SetRGBFill(page_, HPDF_REAL(c.redF()), HPDF_REAL(c.greenF()),
                             HPDF_REAL(c.blueF()));
        HPDF_Page_SetFontAndSize(page_, run.font, HPDF_REAL(std::min(pixels * k, 500.0)));
        HPDF_Page_SetTextMatrix(page_, HPDF_REAL(to.m11() / k), HPDF_REAL(to.m12() / k),
                                HPDF_REAL(-to.m21() / k), HPDF_REAL(-to.m22() / k),
                                HPDF_REAL(at.x()), HPDF_REAL(at.y()));
        HPDF_Page_ShowText(page_, run.bytes.constData());
        HPDF_Page_EndText(page_);
    }

  private:
    static QColor colour(const QBrush& brush) {
        if (const QGradient* g = brush.gradient(); g && !g->stops().isEmpty())
            return g->stops().first().second;
        return brush.color();
    }

    Document& doc_;
    HPDF_Page page_;
    QTransform toPage_;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
};

// A page of the document as a painter's device, in the pages' dots of 1/1200 inch.
class PageDevice : public QPaintDevice {
  public:
    PageDevice(Document& doc, HPDF_Page page, const QTransform& toPage, const QSizeF& dots)
        : engine_(doc, page, toPage), dots_(dots) {}
    ~PageDevice() override = default;
    QPaintEngine* paintEngine() const override { return &engine_; }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return int(dots_.width());
            case PdmHeight:
                return int(dots_.height());
            case PdmWidthMM:
                return int(dots_.width() * 25.4 / 1200);
            case PdmHeightMM:
                return int(dots_.height() * 25.4 / 1200);
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 1200;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    mutable PageEngine engine_;
    QSizeF dots_;
};

}  // namespace

QByteArray pdf(const Laid& report) {
    const Pages pages = paginate(report);
    const QPageLayout layout = pageLayout(*report.definition);
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF area = layout.paintRect(QPageLayout::Point);
    const double scale = area.width() / pages.size.width();  // points a dot
    // From the pages' dots, downward from the printable area's corner, to the page's points,
    // upward from its foot.
    const QTransform toPage(scale, 0, 0, -scale, area.left(), paper.height() - area.top());
    Document doc(*report.definition);
    for (int p = 0; p < pages.count && doc.ok(); ++p) {
        HPDF_Page page = doc.addPage(paper.size());
        if (pages.chart && p == 0) {
            PageDevice device(doc, page, toPage, pages.size);
            QPainter painter(&device);
            drawPage(painter, pages, p, QRectF(QPointF(0, 0), pages.size));
        } else {
            writeRows(doc, page, toPage, pages, p);
        }
        doc.pack(page);
    }
    return doc.bytes();
}

}  // namespace tillora::reports
