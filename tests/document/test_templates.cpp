// The generated templates and previews, and the style definitions they come from.
#include "docx_reader.h"
#include "document/plan_document.h"
#include "plan_styles.h"
#include "style_preview.h"
#include "template_docx.h"

#include <QSet>
#include <gtest/gtest.h>

// Builds a document for every pairing of a built-in style with an insurer, so a fault that only
// one combination produces still fails, and the message names that pairing.
TEST(Templates, EveryTemplateHoldsEachBookmarkOnce) {
    // The count is pinned so the distinct-layout and distinct-preview checks below compare against
    // a known total.
    ASSERT_EQ(PlanStyles::builtIn().size(), 16);
    QSet<QByteArray> designs;
    for (const PlanStyle& style : PlanStyles::builtIn()) {
        for (const PlanInsurer& insurer : PlanStyles::insurers()) {
            const QByteArray docx = TemplateDocx::make(style, insurer);
            DocxReader doc(docx);
            ASSERT_TRUE(doc.ok()) << (insurer.prefix + style.name).toStdString();
            // Each plan and illustration bookmark must occur exactly once; the failure message
            // names both the pairing and the bookmark.
            for (const QString& name : PlanBookmarkNames() + PlanIllustrationBookmarkNames())
                EXPECT_EQ(doc.bookmarkCount(name), 1) << (insurer.prefix + style.name + " " + name).toStdString();
            EXPECT_EQ(doc.bookmarkCount("book10"), 0);
            EXPECT_TRUE(QString::fromUtf8(doc.part("word/header1.xml")).contains(insurer.name));
            // These supporting parts must each load as well-formed XML, so a broken part fails
            // here rather than surfacing later.
            for (const char* part : {"word/styles.xml", "word/settings.xml", "word/header1.xml", "word/footer1.xml",
                                     "[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels"}) {
                const QByteArray bytes = doc.part(part);
                pugi::xml_document x;
                EXPECT_TRUE(x.load_buffer(bytes.constData(), size_t(bytes.size()))) << part;
            }
            // Only the insurer with prefix "tk" contributes, and its name is stripped from the
            // body first, so the set compares the styles' layouts alone.
            if (insurer.prefix == "tk") designs.insert(doc.part("word/document.xml").replace(insurer.name.toUtf8(), ""));
        }
    }
    EXPECT_EQ(designs.size(), 16);  // no two styles share a layout
}

TEST(Templates, PreviewsAreDrawnForEveryStyle) {
    QSet<qint64> looks;
    for (const PlanStyle& style : PlanStyles::builtIn()) {
        const QImage img = StylePreview::make(style);
        EXPECT_EQ(img.size(), QSize(408, 522));
        // Previews are compared by a hash of their raw pixel bytes, so the final count of 16
        // requires each style to draw a different image.
        looks.insert(qint64(qHashBits(img.constBits(), size_t(img.sizeInBytes()))));
    }
    EXPECT_EQ(looks.size(), 16);
}

TEST(Templates, DefinitionFaultsAreNamed) {
    // One complete, valid definition, one key per line; every fault below is a single edit of this
    // text.
    QString good;
    for (const char* line : {"[风格X]", "theme = t", "motto = m", "primary = 112233", "accent = 445566", "tint = 778899",
                             "ink = 000000", "page = none", "heading_font = 黑体", "body_font = 宋体", "latin_font = Arial",
                             "title_size = 28", "cover = band", "heading = bar", "ornament = ◆", "page_border = none",
                             "order = intro quote feature plan closing", "header_align = left"})
        good += QString::fromUtf8(line) + '\n';
    QVector<PlanStyle> styles;
    QString error;
    ASSERT_TRUE(PlanStyles::parse(good, &styles, &error)) << error.toStdString();
    ASSERT_EQ(styles.size(), 1);
    EXPECT_EQ(styles[0].order.size(), 5);

    const struct {
        const char* from;
        const char* to;
        const char* mentions;
    } faults[] = {
        {"primary = 112233", "primary = blue", "primary"},
        {"cover = band", "cover = round", "cover"},
        {"order = intro quote feature plan closing", "order = intro intro feature plan closing", "order"},
        {"title_size = 28", "title_size = 200", "title_size"},
        {"theme = t\n", "", "theme"},
        {"ink = 000000", "inc = 000000", "inc"},
    };
    // Each case swaps one line, or deletes it, as with theme; parsing must fail and the error must
    // name the offending key, including a misspelt one like inc.
    for (const auto& f : faults) {
        QString text = good;
        text.replace(QString::fromUtf8(f.from), QString::fromUtf8(f.to));
        EXPECT_FALSE(PlanStyles::parse(text, &styles, &error)) << f.to;
        EXPECT_TRUE(error.contains(f.mentions)) << error.toStdString();
    }
}
