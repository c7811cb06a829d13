// tovanel-templategen --out APPDIR: writes Report/<prefix><style>.docx for every insurer and
// style, and image/<style>.jpg for every style, from the definitions in styles.txt.
#include "plan_styles.h"
#include "style_preview.h"
#include "template_docx.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {
// QSaveFile writes to a temporary file and replaces the target only on commit. If open fails, the
// write is short or commit fails, it returns false and leaves any earlier file at path unchanged.
bool save(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}
}  // namespace

int main(int argc, char** argv) {
    // Drawing text needs a GUI application; a build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int i = args.indexOf("--out");
    // A value must follow --out. If "--out" is the last argument, i + 1 equals size. Usage errors
    // exit with 2, unlike write failures, which exit with 1.
    if (i < 0 || i + 1 >= args.size()) {
        QTextStream(stderr) << "usage: tovanel-templategen --out APPDIR\n";
        return 2;
    }
    const QDir out(args[i + 1]);
    // mkpath also succeeds for folders that already exist, so a rerun overwrites files in place.
    if (!QDir().mkpath(out.filePath("Report")) || !QDir().mkpath(out.filePath("image"))) {
        QTextStream(stderr) << "tovanel-templategen: cannot create folders under " << out.path() << "\n";
        return 1;
    }
    int written = 0;
    for (const PlanStyle& style : PlanStyles::builtIn()) {
        for (const PlanInsurer& insurer : PlanStyles::insurers()) {
            // With two insurers and three styles, this writes six .docx files and three previews.
            const QString path = out.filePath("Report/" + insurer.prefix + style.name + ".docx");
            const QByteArray docx = TemplateDocx::make(style, insurer);
            // An empty result from make counts as a failure. The run stops at the first failure,
            // and files already written stay.
            if (docx.isEmpty() || !save(path, docx)) {
                QTextStream(stderr) << "tovanel-templategen: cannot write " << path << "\n";
                return 1;
            }
            ++written;
        }
        const QString picture = out.filePath("image/" + style.name + ".jpg");
        // Each style's single preview is written after all of that style's insurer templates.
        if (!StylePreview::make(style).save(picture, "JPG", 92)) {
            QTextStream(stderr) << "tovanel-templategen: cannot write " << picture << "\n";
            return 1;
        }
    }
    QTextStream(stdout) << "templates: " << written << " templates, " << PlanStyles::builtIn().size()
                        << " previews under " << out.path() << "\n";
    return 0;
}
