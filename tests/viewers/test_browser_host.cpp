#include "viewers/browser_host.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

using namespace WebHost;

TEST(BrowserHostFlags, BitValuesAndDefaults) {
    const std::pair<TDocHostUIFlag, unsigned> flags[] = {
        {dfDialog, 0x1}, {dfDisableHelpMenu, 0x2}, {dfNo3DBorder, 0x4}, {dfScrollNo, 0x8},
        {dfDisableScriptInactive, 0x10}, {dfOpenNewWin, 0x20}, {dfDisableOffScreen, 0x40},
        {dfFlatScrollBar, 0x80}, {dfDivBlockDefault, 0x100}, {dfActivateClientHitOnly, 0x200},
        {dfOverrideBehaviorFactory, 0x400}, {dfCodePageLinkedFonts, 0x800},
        {dfURLEncodingDisableUTF8, 0x1000}, {dfURLEncodingEnableUTF8, 0x2000},
        {dfEnableFormsAutoComplete, 0x4000}};
    for (const auto& [flag, bit] : flags) EXPECT_EQ(TDocHostUIFlags(flag).toInt(), bit);

    const std::pair<TDownloadControl, unsigned> controls[] = {
        {dlImages, 0x10}, {dlVideos, 0x20}, {dlBGSounds, 0x40}, {dlNoScripts, 0x80},
        {dlNoJava, 0x100}, {dlNoRunActiveXCtls, 0x200}, {dlNoDLActiveXCtls, 0x400},
        {dlDownloadOnly, 0x800}, {dlNoFrameDownload, 0x1000}, {dlResynchronize, 0x2000},
        {dlPragmaNoCache, 0x4000}, {dlNoBehaviors, 0x8000}, {dlNoMetaCharSet, 0x10000},
        {dlURLEncodingDisableUTF8, 0x20000}, {dlURLEncodingEnableUTF8, 0x40000},
        {dlForceOffline, 0x10000000}, {dlNoClientPull, 0x20000000}, {dlSilent, 0x40000000},
        {dlOfflineIfNotConnected, 0x80000000u}};
    for (const auto& [control, bit] : controls) EXPECT_EQ(TDownloadControls(control).toInt(), bit);

    EXPECT_EQ(defaultDocHostUIFlags().toInt(), 0x12u);
    EXPECT_EQ(defaultDownloadControls().toInt(), 0x70u);
    EXPECT_EQ(flagNames(defaultDocHostUIFlags()), QStringList({"dfDisableHelpMenu", "dfDisableScriptInactive"}));
    EXPECT_EQ(controlNames(defaultDownloadControls()), QStringList({"dlImages", "dlVideos", "dlBGSounds"}));
}

TEST(BrowserHostFlags, DefaultsGiveAnOrdinaryPaneThatWaitsUntilShown) {
    const EngineSettings s = engineSettingsFor(defaultDocHostUIFlags(), defaultDownloadControls());
    EXPECT_TRUE(s.autoLoadImages);
    EXPECT_FALSE(s.blockMedia);
    EXPECT_FALSE(s.audioMuted);
    EXPECT_TRUE(s.javascriptEnabled);
    EXPECT_TRUE(s.pluginsEnabled);
    EXPECT_TRUE(s.showScrollBars);
    EXPECT_TRUE(s.sunkenBorder);
    EXPECT_TRUE(s.freezeWhileHidden);
    EXPECT_FALSE(s.openLinksInNewWindow || s.offline || s.silent || s.bypassCache || s.blockSubFrames);
    EXPECT_TRUE(s.styleSheet.isEmpty());
}

// Each flag or control either changes exactly what it stands for, or is listed as having no
// counterpart and changes nothing.
TEST(BrowserHostFlags, EachMappedBitTakesEffectAndUnmappedOnesChangeNothing) {
    const TDocHostUIFlags f0 = defaultDocHostUIFlags();
    const TDownloadControls c0 = defaultDownloadControls();
    const EngineSettings base = engineSettingsFor(f0, c0);

    struct Case {
        const char* name;
        TDocHostUIFlags flags;
        TDownloadControls controls;
        std::function<bool(const EngineSettings&)> holds;
    };
    const Case cases[] = {
        {"no dlImages", f0, c0 & ~TDownloadControls(dlImages), [](auto& s) { return !s.autoLoadImages; }},
        {"no dlVideos", f0, c0 & ~TDownloadControls(dlVideos), [](auto& s) { return s.blockMedia; }},
        {"no dlBGSounds", f0, c0 & ~TDownloadControls(dlBGSounds), [](auto& s) { return s.audioMuted; }},
        {"dlNoScripts", f0, c0 | dlNoScripts, [](auto& s) { return !s.javascriptEnabled; }},
        {"dlNoRunActiveXCtls", f0, c0 | dlNoRunActiveXCtls, [](auto& s) { return !s.pluginsEnabled; }},
        {"dlNoFrameDownload", f0, c0 | dlNoFrameDownload, [](auto& s) { return s.blockSubFrames; }},
        {"dlResynchronize", f0, c0 | dlResynchronize, [](auto& s) { return s.bypassCache; }},
        {"dlPragmaNoCache", f0, c0 | dlPragmaNoCache, [](auto& s) { return s.bypassCache; }},
        {"dlForceOffline", f0, c0 | dlForceOffline, [](auto& s) { return s.offline; }},
        {"dlSilent", f0, c0 | dlSilent, [](auto& s) { return s.silent; }},
        {"dfScrollNo", f0 | dfScrollNo, c0, [](auto& s) { return !s.showScrollBars; }},
        {"dfNo3DBorder", f0 | dfNo3DBorder, c0, [](auto& s) { return !s.sunkenBorder; }},
        {"dfOpenNewWin", f0 | dfOpenNewWin, c0, [](auto& s) { return s.openLinksInNewWindow; }},
        {"no dfDisableScriptInactive", f0 & ~TDocHostUIFlags(dfDisableScriptInactive), c0,
         [](auto& s) { return !s.freezeWhileHidden; }},
        {"dfDialog", f0 | dfDialog, c0, [](auto& s) { return s.styleSheet.contains("user-select:none"); }},
        {"dfFlatScrollBar", f0 | dfFlatScrollBar, c0, [](auto& s) { return s.styleSheet.contains("::-webkit-scrollbar"); }},
    };
    for (const Case& c : cases) {
        const EngineSettings s = engineSettingsFor(c.flags, c.controls);
        EXPECT_TRUE(c.holds(s)) << c.name;
        EXPECT_FALSE(s == base) << c.name;
    }

    for (unsigned bit = 1; bit; bit <<= 1) {
        if (unmappedDocHostUIFlags().toInt() & bit) {
            const auto flag = TDocHostUIFlags::fromInt(bit);
            EXPECT_TRUE(engineSettingsFor(f0 | flag, c0) == base) << bit;
            EXPECT_TRUE(engineSettingsFor(f0 & ~flag, c0) == base) << bit;
        }
        if (unmappedDownloadControls().toInt() & bit) {
            EXPECT_TRUE(engineSettingsFor(f0, c0 | TDownloadControls::fromInt(bit)) == base) << bit;
        }
    }
    // Every flag is accounted for: 15 flags, 19 controls, mapped or listed.
    EXPECT_EQ(flagNames(unmappedDocHostUIFlags()).size(), 9);
    EXPECT_EQ(controlNames(unmappedDownloadControls()).size(), 9);
}

TEST(BrowserHostFlags, HostCssComesFirstAndEmptyMeansNone) {
    EXPECT_TRUE(engineSettingsFor(defaultDocHostUIFlags(), defaultDownloadControls(), "").styleSheet.isEmpty());
    const QString css = engineSettingsFor(defaultDocHostUIFlags() | dfDialog, defaultDownloadControls(),
                                          "body{color:red}").styleSheet;
    EXPECT_TRUE(css.startsWith("body{color:red}"));
    EXPECT_TRUE(css.contains("user-select:none"));
}

TEST(BrowserHostFlags, DoubleClickModeAcceptsOnlyZeroToTwo) {
    for (int ok : {0, 1, 2}) EXPECT_NO_THROW(checkDoubleClickMode(ok));
    for (int bad : {-1, 3, 100}) {
        try {
            checkDoubleClickMode(bad);
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Invalid DOCHOSTUIDBCLK value.");
        }
    }
}

TEST(BrowserHostFlags, ContextMenuIdFollowsTheElementUnderTheMouse) {
    struct Case { ContextTarget t; unsigned id; };
    const Case cases[] = {
        {{}, CONTEXT_MENU_DEFAULT},
        {{false, false, false, true}, CONTEXT_MENU_TEXTSELECT},
        {{false, false, true, true}, CONTEXT_MENU_ANCHOR},
        {{true, false, true, false}, CONTEXT_MENU_IMAGE},  // image inside a link
        {{false, true, false, true}, CONTEXT_MENU_CONTROL},
    };
    for (const Case& c : cases) EXPECT_EQ(contextMenuId(c.t), c.id);
}

TEST(BrowserHostFlags, NavigateToTellsUrlsFromPaths) {
    EXPECT_EQ(navigationUrl("http://example.com/a.htm?x=1"), QUrl("http://example.com/a.htm?x=1"));
    EXPECT_EQ(navigationUrl("about:blank"), QUrl("about:blank"));
    EXPECT_EQ(navigationUrl("file:///tmp/a.htm"), QUrl("file:///tmp/a.htm"));
    EXPECT_EQ(navigationUrl("/tmp/信息 1/a#b.htm"), QUrl::fromLocalFile("/tmp/信息 1/a#b.htm"));
    EXPECT_EQ(navigationUrl("a.htm"), QUrl::fromLocalFile(QDir::current().absoluteFilePath("a.htm")));
    EXPECT_TRUE(navigationUrl("  ").isEmpty());
}

TEST(BrowserHostFlags, OnlyFilesReallyInsideTheFolderAreInside) {
    QTemporaryDir dir;
    const QDir root(dir.path());
    root.mkpath("docs/sub");
    root.mkpath("docs2");
    root.mkpath("Data");
    for (const char* f : {"docs/a.htm", "docs/sub/b.htm", "docs2/a.htm", "Data/BaseInfo.db"}) {
        QFile file(root.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(root.filePath("Data/BaseInfo.db"), root.filePath("docs/out.htm")));
    ASSERT_TRUE(QFile::link(root.filePath("Data"), root.filePath("docs/data")));
    ASSERT_TRUE(QFile::link(root.filePath("docs/sub/b.htm"), root.filePath("docs/near.htm")));
    ASSERT_TRUE(QFile::link(root.filePath("docs"), root.filePath("docs-link")));

    const QString folder = canonicalFolder(root.filePath("docs/"));
    ASSERT_FALSE(folder.isEmpty());
    const QString base = QUrl::fromLocalFile(dir.path()).toString();
    const std::pair<QString, bool> cases[] = {
        {base + "/docs/a.htm", true},
        {base + "/docs/sub/b.htm", true},
        {base + "/docs/sub/../a.htm?x=1#top", true},
        {base + "/docs/missing.htm", true},          // shows the engine's error page, inside
        {base + "/docs/near.htm", true},             // a link that stays inside
        {base + "/docs-link/a.htm", true},           // the folder reached through a link
        {base + "/docs/../Data/BaseInfo.db", false},
        {base + "/docs/sub/../../Data/BaseInfo.db", false},
        {base + "/docs/%2e%2e/Data/BaseInfo.db", false},
        {base + "/docs/out.htm", false},             // a link that points out
        {base + "/docs/data/BaseInfo.db", false},    // a linked folder that points out
        {base + "/docs/data/missing.htm", false},
        {base + "/docs2/a.htm", false},              // same prefix, another folder
        {base + "/docs", false},                     // the folder itself (its listing)
        {base + "/docs/", false},
        {"file:///etc/passwd", false},
        {"file://server" + QUrl::fromLocalFile(folder).path() + "/a.htm", false},
        {"http://127.0.0.1/docs/a.htm", false},
        {"data:text/html,hello", false},
        {"about:blank", false},
    };
    for (const auto& [url, inside] : cases) EXPECT_EQ(fileUrlInside(QUrl(url), folder), inside) << url.toStdString();

    EXPECT_TRUE(canonicalFolder(root.filePath("nosuch")).isEmpty());
    EXPECT_FALSE(fileUrlInside(QUrl(base + "/docs/a.htm"), QString()));  // no folder lets nothing in
}
