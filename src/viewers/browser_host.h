#pragma once
// Host settings of the browser pane: the host-UI flags and download controls as the pane
// publishes them (bit values of the documented DOCHOSTUIFLAG_ and DLCTL_ constants), and how
// each one maps onto the web engine. No widgets here, so the mapping is testable on its own.
#include <QFlags>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace WebHost {
Q_NAMESPACE

enum TDocHostUIFlag : unsigned int {
    dfDialog = 0x1,
    dfDisableHelpMenu = 0x2,
    dfNo3DBorder = 0x4,
    dfScrollNo = 0x8,
    dfDisableScriptInactive = 0x10,
    dfOpenNewWin = 0x20,
    dfDisableOffScreen = 0x40,
    dfFlatScrollBar = 0x80,
    dfDivBlockDefault = 0x100,
    dfActivateClientHitOnly = 0x200,
    dfOverrideBehaviorFactory = 0x400,
    dfCodePageLinkedFonts = 0x800,
    dfURLEncodingDisableUTF8 = 0x1000,
    dfURLEncodingEnableUTF8 = 0x2000,
    dfEnableFormsAutoComplete = 0x4000,
};
Q_DECLARE_FLAGS(TDocHostUIFlags, TDocHostUIFlag)
Q_FLAG_NS(TDocHostUIFlags)

enum TDownloadControl : unsigned int {
    dlImages = 0x10,
    dlVideos = 0x20,
    dlBGSounds = 0x40,
    dlNoScripts = 0x80,
    dlNoJava = 0x100,
    dlNoRunActiveXCtls = 0x200,
    dlNoDLActiveXCtls = 0x400,
    dlDownloadOnly = 0x800,
    dlNoFrameDownload = 0x1000,
    dlResynchronize = 0x2000,
    dlPragmaNoCache = 0x4000,
    dlNoBehaviors = 0x8000,
    dlNoMetaCharSet = 0x10000,
    dlURLEncodingDisableUTF8 = 0x20000,
    dlURLEncodingEnableUTF8 = 0x40000,
    dlForceOffline = 0x10000000,
    dlNoClientPull = 0x20000000,
    dlSilent = 0x40000000,
    dlOfflineIfNotConnected = 0x80000000,
};
Q_DECLARE_FLAGS(TDownloadControls, TDownloadControl)
Q_FLAG_NS(TDownloadControls)

// The defaults of a new pane (and of every reference window).
constexpr TDocHostUIFlags defaultDocHostUIFlags() { return TDocHostUIFlags(dfDisableHelpMenu | dfDisableScriptInactive); }
constexpr TDownloadControls defaultDownloadControls() { return TDownloadControls(dlImages | dlVideos | dlBGSounds); }

// Command-state identifiers of the back/forward notifications.
constexpr int CSC_NAVIGATEFORWARD = 1;
constexpr int CSC_NAVIGATEBACK = 2;

// Commands the pane executes through ExecWB, and the execution options.
constexpr int OLECMDID_COPY = 12;
constexpr int OLECMDID_SELECTALL = 17;
constexpr int OLECMDID_PRINT = 6;
constexpr int OLECMDID_REFRESH = 22;
constexpr int OLECMDID_STOP = 23;
constexpr int OLECMDEXECOPT_DODEFAULT = 0;
constexpr int OLECMDEXECOPT_PROMPTUSER = 1;
constexpr int OLECMDEXECOPT_DONTPROMPTUSER = 2;

// Context-menu identifiers handed to the owner's handler.
constexpr unsigned CONTEXT_MENU_DEFAULT = 0;
constexpr unsigned CONTEXT_MENU_IMAGE = 1;
constexpr unsigned CONTEXT_MENU_CONTROL = 2;
constexpr unsigned CONTEXT_MENU_TEXTSELECT = 4;
constexpr unsigned CONTEXT_MENU_ANCHOR = 5;

// What the engine is told. Every flag and control with a meaning on this engine sets one of
// these; the others are listed by unmappedDocHostUIFlags() / unmappedDownloadControls().
struct EngineSettings {
    bool autoLoadImages = true;          // dlImages
    bool blockMedia = false;             // no dlVideos: video/audio files are not fetched
    bool audioMuted = false;             // no dlBGSounds: the page makes no sound
    bool javascriptEnabled = true;       // dlNoScripts
    bool pluginsEnabled = true;          // dlNoRunActiveXCtls (the engine's only plug-in is its PDF viewer)
    bool blockSubFrames = false;         // dlNoFrameDownload
    bool bypassCache = false;            // dlResynchronize, dlPragmaNoCache
    bool offline = false;                // dlForceOffline: no network request leaves the pane
    bool silent = false;                 // dlSilent: page dialogs are swallowed
    bool showScrollBars = true;          // dfScrollNo
    bool sunkenBorder = true;            // dfNo3DBorder
    bool openLinksInNewWindow = false;   // dfOpenNewWin
    bool freezeWhileHidden = false;      // dfDisableScriptInactive
    QString styleSheet;                  // HostCSS plus dfDialog (no selection) and dfFlatScrollBar
};
bool operator==(const EngineSettings& a, const EngineSettings& b);

EngineSettings engineSettingsFor(TDocHostUIFlags flags, TDownloadControls controls,
                                 const QString& hostCss = QString());

// Flags and controls this engine has no counterpart for (listed by their names).
TDocHostUIFlags unmappedDocHostUIFlags();
TDownloadControls unmappedDownloadControls();
QStringList flagNames(TDocHostUIFlags flags);
QStringList controlNames(TDownloadControls controls);

// The double-click mode reported with the host information: only 0, 1 and 2 are valid.
// Throws std::invalid_argument "Invalid DOCHOSTUIDBCLK value." for any other.
void checkDoubleClickMode(int mode);

// Which kind of context menu a right click asks for.
struct ContextTarget {
    bool image = false;
    bool editable = false;
    bool link = false;
    bool selection = false;
};
unsigned contextMenuId(const ContextTarget& target);

// NavigateTo's reading of its text: a URL with a scheme (http:, file:, about:, ...) as it is,
// anything else as a file path (relative to the current directory). Empty text gives an
// invalid URL, which navigates nowhere.
QUrl navigationUrl(const QString& urlOrPath);

// The folder a pane is kept in, as its canonical path (links and ".." resolved, no trailing
// '/'); empty when the folder does not exist, which lets nothing in.
QString canonicalFolder(const QString& folder);

// True when url is a local file strictly inside the folder (a canonical path from
// canonicalFolder). Judged by where the file really is: ".." and symbolic links are resolved
// first, so neither a name that climbs out nor a link that points out passes. Any other
// scheme, a file URL with a host, and the folder itself are outside.
bool fileUrlInside(const QUrl& url, const QString& canonicalFolder);

}  // namespace WebHost

Q_DECLARE_OPERATORS_FOR_FLAGS(WebHost::TDocHostUIFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(WebHost::TDownloadControls)
