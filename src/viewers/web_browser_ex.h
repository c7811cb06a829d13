#pragma once
// The browser pane of the reference windows, on the web engine. It publishes the host flags
// and download controls (see browser_host.h for what each one does here), opens files by path
// and URLs alike, reports back/forward availability and lets its owner replace or suppress
// the context menu. The engine itself starts with the first pane. Local pages may not read
// other local files, and a pane kept in a folder shows, frames and opens nothing outside it.
#include "viewers/browser_host.h"

#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWebEnginePage;
class QWebEngineView;
class QMenu;

class TWebBrowserEx : public QFrame {
    Q_OBJECT
    Q_PROPERTY(WebHost::TDocHostUIFlags DocHostUIFlags READ DocHostUIFlags WRITE setDocHostUIFlags)
    Q_PROPERTY(WebHost::TDownloadControls DownloadControls READ DownloadControls WRITE setDownloadControls)
    Q_PROPERTY(QString HostCSS READ HostCSS WRITE setHostCSS)
    Q_PROPERTY(QString HostNamespace READ HostNamespace WRITE setHostNamespace)
    Q_PROPERTY(int DoubleClickMode READ DoubleClickMode WRITE setDoubleClickMode)

public:
    // Events: the handler sets Handled (or rewrites the URL) through the references.
    using TShowContextMenuEvent = std::function<void(TWebBrowserEx* sender, const QPoint& mousePos,
                                                     unsigned id, bool& handled)>;
    using TTranslateURLEvent = std::function<void(TWebBrowserEx* sender, QString& url)>;
    using TShowMessageEvent = std::function<void(
        TWebBrowserEx* sender, const QString& messageText, const QString& caption, unsigned messageType,
        const QString& helpFile, unsigned helpContext, int& messageResult, bool& handled)>;
    using TShowHelpEvent = std::function<void(TWebBrowserEx* sender, const QString& helpFile,
                                              unsigned helpCommand, unsigned helpData,
                                              const QPoint& mousePos, QObject* objectHit, bool& handled)>;

    explicit TWebBrowserEx(QWidget* parent = nullptr);
    ~TWebBrowserEx() override;

    TShowContextMenuEvent OnShowContextMenu;
    TTranslateURLEvent OnTranslateURL;
    TShowMessageEvent OnShowMessage;
    TShowHelpEvent OnShowHelp;

    WebHost::TDocHostUIFlags DocHostUIFlags() const { return flags_; }
    void setDocHostUIFlags(WebHost::TDocHostUIFlags flags);
    WebHost::TDownloadControls DownloadControls() const { return controls_; }
    void setDownloadControls(WebHost::TDownloadControls controls);
    QString HostCSS() const { return hostCss_; }
    void setHostCSS(const QString& css);
    // Kept for the owner; the engine has no host namespaces.
    QString HostNamespace() const { return hostNamespace_; }
    void setHostNamespace(const QString& ns) { hostNamespace_ = ns; }
    // Only 0, 1, 2: anything else throws std::invalid_argument and keeps the old mode.
    int DoubleClickMode() const { return doubleClickMode_; }
    void setDoubleClickMode(int mode);

    // What the engine was told, from the flags, controls and HostCSS.
    const WebHost::EngineSettings& engineSettings() const { return settings_; }

    // Keeps the pane (and the windows its pages open) in a folder: only local files inside it,
    // judged by their real path, may be shown, framed, loaded or opened in a new window; every
    // other navigation is refused and reported by NavigationRefused. Empty: no limit.
    void setConfinedTo(const QString& folder);
    QString confinedTo() const { return confinedTo_; }

    // Opens a URL or a file path. Empty text navigates nowhere; failures show in the pane.
    void NavigateTo(const QString& urlOrPath);
    QUrl lastNavigation() const { return lastNavigation_; }

    void GoBack();
    void GoForward();
    void Refresh();
    void Stop();
    bool canGoBack() const;
    bool canGoForward() const;

    // OLECMDID_PRINT (print dialog unless OLECMDEXECOPT_DONTPROMPTUSER), _COPY, _SELECTALL,
    // _REFRESH, _STOP. False when the command is unknown, refused or could not start.
    bool ExecWB(int command, int option = WebHost::OLECMDEXECOPT_DODEFAULT);
    // Asks for the printer before printing; replaceable so a caller can answer instead of the
    // print dialog. Returns false to cancel.
    std::function<bool(QPrinter&)> PrintPrompt;

    // A context-menu request as a right click in the page raises it: the owner's handler
    // first; unless it sets Handled, the engine's own menu pops up. True when handled.
    bool contextMenuRequested(const QPoint& globalPos, unsigned id);
    QMenu* engineMenu() const;  // the engine's menu while it is open

    QWebEngineView* view() const;
    QWebEnginePage* page() const;

signals:
    // command: CSC_NAVIGATEFORWARD or CSC_NAVIGATEBACK; reported when the history changes it.
    void CommandStateChange(int command, bool enable);
    void DocumentComplete(const QUrl& url, bool ok);
    void PrintFinished(bool ok);
    // A navigation, frame or new window the folder does not allow (see setConfinedTo).
    void NavigationRefused(const QUrl& url);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class HostView;
    class HostPage;
    class RequestFilter;
    friend class HostView;
    friend class HostPage;

    void applySettings();
    void reportCommandState();
    bool helpRequested();
    bool allows(const QUrl& url) const;
    TWebBrowserEx* createPopup();

    WebHost::TDocHostUIFlags flags_ = WebHost::defaultDocHostUIFlags();
    WebHost::TDownloadControls controls_ = WebHost::defaultDownloadControls();
    QString hostCss_;
    QString hostNamespace_;
    QString confinedTo_;
    QString confinedCanonical_;
    bool hiddenUntilAllowed_ = false;  // a pop-up shows itself once its first page is allowed
    int doubleClickMode_ = 0;
    WebHost::EngineSettings settings_;

    HostView* view_ = nullptr;
    HostPage* page_ = nullptr;
    std::unique_ptr<RequestFilter> filter_;
    std::unique_ptr<QPrinter> printer_;
    QUrl lastNavigation_;
    QUrl pending_;
    QUrl untranslated_;
    std::optional<bool> reportedBack_, reportedForward_;
    QPointer<QMenu> engineMenu_;
};
