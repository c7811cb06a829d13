#include "viewers/browser_host.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QRegularExpression>
#include <stdexcept>

namespace WebHost {

namespace {
// Text selection is off in dialog mode; flat scroll bars drop the 3-D look of the bars.
const char* const kDialogCss = "html,body{-webkit-user-select:none;user-select:none;}";
const char* const kFlatScrollCss =
    "::-webkit-scrollbar{width:12px;height:12px;background:#f0f0f0;}"
    "::-webkit-scrollbar-thumb{background:#c4c4c4;border:0;}"
    "::-webkit-scrollbar-button{display:none;}";

template <class Flags>
QStringList namesOf(Flags flags) {
    const QMetaEnum meta = QMetaEnum::fromType<Flags>();
    QStringList out;
    for (int i = 0; i < meta.keyCount(); ++i) {
        const auto bit = static_cast<unsigned>(meta.value(i));
        if (flags.toInt() & bit) out << QString::fromLatin1(meta.key(i));
    }
    return out;
}
}  // namespace

bool operator==(const EngineSettings& a, const EngineSettings& b) {
    return a.autoLoadImages == b.autoLoadImages && a.blockMedia == b.blockMedia &&
           a.audioMuted == b.audioMuted && a.javascriptEnabled == b.javascriptEnabled &&
           a.pluginsEnabled == b.pluginsEnabled && a.blockSubFrames == b.blockSubFrames &&
           a.bypassCache == b.bypassCache && a.offline == b.offline && a.silent == b.silent &&
           a.showScrollBars == b.showScrollBars && a.sunkenBorder == b.sunkenBorder &&
           a.openLinksInNewWindow == b.openLinksInNewWindow &&
           a.freezeWhileHidden == b.freezeWhileHidden && a.styleSheet == b.styleSheet;
}

EngineSettings engineSettingsFor(TDocHostUIFlags flags, TDownloadControls controls,
                                 const QString& hostCss) {
    EngineSettings s;
    s.autoLoadImages = controls.testFlag(dlImages);
    s.blockMedia = !controls.testFlag(dlVideos);
    s.audioMuted = !controls.testFlag(dlBGSounds);
    s.javascriptEnabled = !controls.testFlag(dlNoScripts);
    s.pluginsEnabled = !controls.testFlag(dlNoRunActiveXCtls);
    s.blockSubFrames = controls.testFlag(dlNoFrameDownload);
    s.bypassCache = controls.testFlag(dlResynchronize) || controls.testFlag(dlPragmaNoCache);
    s.offline = controls.testFlag(dlForceOffline);
    s.silent = controls.testFlag(dlSilent);

    s.showScrollBars = !flags.testFlag(dfScrollNo);
    s.sunkenBorder = !flags.testFlag(dfNo3DBorder);
    s.openLinksInNewWindow = flags.testFlag(dfOpenNewWin);
    s.freezeWhileHidden = flags.testFlag(dfDisableScriptInactive);

    QString css = hostCss;
    if (flags.testFlag(dfDialog)) css += QLatin1String(kDialogCss);
    if (flags.testFlag(dfFlatScrollBar)) css += QLatin1String(kFlatScrollCss);
    s.styleSheet = css;
    return s;
}

TDocHostUIFlags unmappedDocHostUIFlags() {
    // The engine's own menu has no help entries, so dfDisableHelpMenu always holds; the rest
    // concern MSHTML's editing, rendering and URL-encoding internals.
    return dfDisableHelpMenu | dfDisableOffScreen | dfDivBlockDefault | dfActivateClientHitOnly |
           dfOverrideBehaviorFactory | dfCodePageLinkedFonts | dfURLEncodingDisableUTF8 |
           dfURLEncodingEnableUTF8 | dfEnableFormsAutoComplete;
}

TDownloadControls unmappedDownloadControls() {
    // No Java, ActiveX downloads, behaviours or download-only mode exist in the engine; it
    // always honours a page's charset and encodes URLs as UTF-8, follows meta refresh, and
    // shows its error page when there is no connection.
    return dlNoJava | dlNoDLActiveXCtls | dlDownloadOnly | dlNoBehaviors | dlNoMetaCharSet |
           dlURLEncodingDisableUTF8 | dlURLEncodingEnableUTF8 | dlNoClientPull |
           dlOfflineIfNotConnected;
}

QStringList flagNames(TDocHostUIFlags flags) { return namesOf(flags); }
QStringList controlNames(TDownloadControls controls) { return namesOf(controls); }

void checkDoubleClickMode(int mode) {
    if (mode < 0 || mode > 2) throw std::invalid_argument("Invalid DOCHOSTUIDBCLK value.");
}

unsigned contextMenuId(const ContextTarget& target) {
    // The element under the mouse decides: an image inside a link is still an image.
    if (target.image) return CONTEXT_MENU_IMAGE;
    if (target.editable) return CONTEXT_MENU_CONTROL;
    if (target.link) return CONTEXT_MENU_ANCHOR;
    if (target.selection) return CONTEXT_MENU_TEXTSELECT;
    return CONTEXT_MENU_DEFAULT;
}

QUrl navigationUrl(const QString& urlOrPath) {
    const QString text = urlOrPath.trimmed();
    if (text.isEmpty()) return QUrl();
    // Two or more letters before the colon: a scheme. One letter is a drive ("C:\...").
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(text).hasMatch()) return QUrl(text);
    QString path = text;
#ifndef Q_OS_WIN
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

QString canonicalFolder(const QString& folder) {
    if (folder.isEmpty()) return QString();
    return QFileInfo(folder).canonicalFilePath();
}

bool fileUrlInside(const QUrl& url, const QString& canonicalFolder) {
    if (canonicalFolder.isEmpty() || !url.isLocalFile()) return false;
    if (!url.host().isEmpty() && url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return false;
    const QString path = QDir::cleanPath(url.toLocalFile());
    if (!QDir::isAbsolutePath(path)) return false;
    // The nearest part of the path that exists decides where links lead; a missing rest is
    // taken as written (it cannot hold a link).
    QFileInfo existing(path);
    QString rest;
    while (!existing.exists()) {
        rest = rest.isEmpty() ? existing.fileName() : existing.fileName() + QLatin1Char('/') + rest;
        const QString parent = existing.path();
        if (parent == existing.filePath()) return false;
        existing.setFile(parent);
    }
    QString real = existing.canonicalFilePath();
    if (real.isEmpty()) return false;
    if (!rest.isEmpty()) real += QLatin1Char('/') + rest;
    return real.startsWith(canonicalFolder + QLatin1Char('/'));
}

}  // namespace WebHost
