#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

namespace tillora::test {

// What pdftotext writes of a PDF file with its options: the text, and poppler's complaints.
struct PdfReading {
    QString text;
    QString complaints;
};
inline PdfReading readPdf(const QByteArray& pdf, const QStringList& options) {
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(pdf);
    file.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            options + QStringList{file.fileName(), QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(-1));
    return {QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The text of a PDF file as pdftotext reads it, the page's layout kept.
inline QString pdfText(const QByteArray& pdf) {
    return readPdf(pdf, {QStringLiteral("-layout")}).text;
}

// What pdftotext says of a PDF file besides its text: poppler's complaints of what it could
// not read (a broken text map of a font, say), one a line; empty for a clean file.
inline QString pdfWarnings(const QByteArray& pdf) {
    return readPdf(pdf, {}).complaints;
}

// Each word of a PDF file where pdftotext finds it on its page, in points, in reading order.
struct PdfWord {
    QString text;
    QRectF box;
};
inline QList<PdfWord> pdfWords(const QByteArray& pdf) {
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
        "([^<]*)</word>"));
    QList<PdfWord> out;
    for (const QRegularExpressionMatch& m :
         word.globalMatch(readPdf(pdf, {QStringLiteral("-bbox")}).text))
        out << PdfWord{m.captured(5),
                       QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                              QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
    return out;
}

// The text of each page of a PDF file, as pdftotext reads it.
inline QStringList pdfPages(const QByteArray& pdf) {
    QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The words of a text in their order, however its lines were spaced.
inline QStringList words(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

}  // namespace tillora::test
