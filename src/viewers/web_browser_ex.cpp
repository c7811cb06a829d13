#include "viewers/web_browser_ex.h"

#include "viewers/web_engine_setup.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

using namespace WebHost;

namespace {
const QString kStyleScriptName = QStringLiteral("tovanel-host-css");
const QString kMessageCaption = QStringLiteral("来自网页的消息");
// Message-box types and results as the message handler sees them.
constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30;
constexpr int IDOK = 1;
constexpr unsigned HELP_CONTEXT = 0x1;
}  // namespace

// Blocks what the download controls forbid, and in a confined pane every load from outside
// its folder: pictures, scripts, frames, and reads by script (XMLHttpRequest, fetch). Runs
// for every request of the page, local files included.
class TWebBrowserEx::RequestFilter : public QWebEngineUrlRequestInterceptor {
public:
    EngineSettings settings;
    bool confined = false;
    QString folder;  // canonical

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        const QString scheme = url.scheme();
        if (confined && !fileUrlInside(url, folder) && scheme != QLatin1String("data") &&
            scheme != QLatin1String("blob") && scheme != QLatin1String("about")) {
            info.block(true);
            return;
        }
        const bool network = scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("ftp") || scheme == QLatin1String("ws") ||
                             scheme == QLatin1String("wss");
        const auto type = info.resourceType();
        if ((settings.offline && network) ||
            (settings.blockMedia && type == QWebEngineUrlRequestInfo::ResourceTypeMedia) ||
            (settings.blockSubFrames && type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame)) {
            info.block(true);
            return;
        }
        if (settings.bypassCache && network) {
            info.setHttpHeader("Pragma", "no-cache");
            info.setHttpHeader("Cache-Control", "no-cache");
        }
    }
};

class TWebBrowserEx::HostPage : public QWebEnginePage {
public:
    HostPage(QWebEngineProfile* profile, TWebBrowserEx* owner) : QWebEnginePage(profile, owner), owner_(owner) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (owner_->OnTranslateURL && isMainFrame) {
            if (url == owner_->untranslated_) {
                owner_->untranslated_.clear();  // a translated URL is not translated again
            } else {
                const QString original = url.toString();
                QString translated = original;
                owner_->OnTranslateURL(owner_, translated);
                if (translated != original) {
                    const QUrl target = navigationUrl(translated);
                    QPointer<TWebBrowserEx> owner(owner_);
                    QTimer::singleShot(0, owner_, [owner, target] {
                        if (!owner) return;
                        owner->untranslated_ = target;
                        owner->view()->setUrl(target);
                    });
                    return false;
                }
            }
        }
        if (!owner_->allows(url)) {
            emit owner_->NavigationRefused(url);
            // A pop-up whose first page is refused never shows.
            if (owner_->hiddenUntilAllowed_ && isMainFrame) owner_->deleteLater();
            return false;
        }
        if (owner_->hiddenUntilAllowed_ && isMainFrame) {
            owner_->hiddenUntilAllowed_ = false;
            owner_->show();
        }
        if (owner_->settings_.openLinksInNewWindow && isMainFrame && type == NavigationTypeLinkClicked) {
            TWebBrowserEx* popup = owner_->createPopup();
            popup->hiddenUntilAllowed_ = false;  // already allowed here
            popup->show();
            popup->page()->setUrl(url);
            return false;
        }
        return true;
    }

    // The target is not known yet: the new pane stays hidden until its first page is allowed.
    QWebEnginePage* createWindow(WebWindowType) override { return owner_->createPopup()->page(); }

    void javaScriptAlert(const QUrl& origin, const QString& msg) override {
        if (owner_->settings_.silent) return;
        int result = IDOK;
        if (askOwner(msg, MB_OK | MB_ICONWARNING, result)) return;
        QWebEnginePage::javaScriptAlert(origin, msg);
    }

    bool javaScriptConfirm(const QUrl& origin, const QString& msg) override {
        if (owner_->settings_.silent) return false;
        int result = IDOK;
        if (askOwner(msg, MB_OKCANCEL | MB_ICONQUESTION, result)) return result == IDOK;
        return QWebEnginePage::javaScriptConfirm(origin, msg);
    }

    bool javaScriptPrompt(const QUrl& origin, const QString& msg, const QString& def, QString* result) override {
        if (owner_->settings_.silent) return false;
        return QWebEnginePage::javaScriptPrompt(origin, msg, def, result);
    }

private:
    bool askOwner(const QString& msg, unsigned type, int& result) {
        if (!owner_->OnShowMessage) return false;
        bool handled = true;
        owner_->OnShowMessage(owner_, msg, kMessageCaption, type, QString(), 0, result, handled);
        return handled;
    }

    TWebBrowserEx* owner_;
};

class TWebBrowserEx::HostView : public QWebEngineView {
public:
    explicit HostView(TWebBrowserEx* owner) : QWebEngineView(owner), owner_(owner) {}

protected:
    void contextMenuEvent(QContextMenuEvent* e) override {
        ContextTarget target;
        if (const QWebEngineContextMenuRequest* r = lastContextMenuRequest()) {
            target.image = r->mediaType() == QWebEngineContextMenuRequest::MediaTypeImage;
            target.editable = r->isContentEditable();
            target.link = !r->linkUrl().isEmpty();
            target.selection = !r->selectedText().isEmpty();
        }
        owner_->contextMenuRequested(e->globalPos(), contextMenuId(target));
        e->accept();
    }

    // The engine's render widget takes the keys; F1 there is the page's help request.
    void childEvent(QChildEvent* e) override {
        if (e->added() && e->child()->isWidgetType()) e->child()->installEventFilter(owner_);
        QWebEngineView::childEvent(e);
    }

private:
    TWebBrowserEx* owner_;
};

TWebBrowserEx::TWebBrowserEx(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TWebBrowserEx"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new HostView(this);
    page_ = new HostPage(sharedWebProfile(), this);
    filter_ = std::make_unique<RequestFilter>();
    page_->setUrlRequestInterceptor(filter_.get());
    view_->setPage(page_);
    layout->addWidget(view_);

    // Old pages without a charset were written in the Chinese code page.
    page_->settings()->setDefaultTextEncoding(QStringLiteral("GBK"));
    // A local page must not reach the network: it could send what it read away. Reading
    // local files is limited by the folder (RequestFilter); the engine's own switch for that
    // (LocalContentCanAccessFileUrls) would also keep a page from its own pictures.
    page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);

    connect(page_, &QWebEnginePage::urlChanged, this, &TWebBrowserEx::reportCommandState);
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        reportCommandState();
        emit DocumentComplete(page_->url(), ok);
    });
    connect(page_->action(QWebEnginePage::Back), &QAction::changed, this, &TWebBrowserEx::reportCommandState);
    connect(page_->action(QWebEnginePage::Forward), &QAction::changed, this, &TWebBrowserEx::reportCommandState);
    connect(view_, &QWebEngineView::printFinished, this, [this](bool ok) {
        printer_.reset();
        emit PrintFinished(ok);
    });
    applySettings();
}

TWebBrowserEx::~TWebBrowserEx() {
    // The page must go before the interceptor it points to.
    page_->setUrlRequestInterceptor(nullptr);
    delete view_;
    delete page_;
}

QWebEngineView* TWebBrowserEx::view() const { return view_; }
QWebEnginePage* TWebBrowserEx::page() const { return page_; }

void TWebBrowserEx::setDocHostUIFlags(TDocHostUIFlags flags) {
    flags_ = flags;
    applySettings();
}

void TWebBrowserEx::setDownloadControls(TDownloadControls controls) {
    controls_ = controls;
    applySettings();
}

void TWebBrowserEx::setHostCSS(const QString& css) {
    hostCss_ = css;
    applySettings();
}

void TWebBrowserEx::setDoubleClickMode(int mode) {
    checkDoubleClickMode(mode);
    doubleClickMode_ = mode;  // the engine has one double-click behaviour; kept for the owner
}

void TWebBrowserEx::applySettings() {
    settings_ = engineSettingsFor(flags_, controls_, hostCss_);
    QWebEngineSettings* s = page_->settings();
    s->setAttribute(QWebEngineSettings::AutoLoadImages, settings_.autoLoadImages);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, settings_.javascriptEnabled);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, settings_.pluginsEnabled);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, settings_.pluginsEnabled);
    s->setAttribute(QWebEngineSettings::ShowScrollBars, settings_.showScrollBars);
    // Autoplay is what "videos play" means when media may load at all.
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, settings_.blockMedia);
    page_->setAudioMuted(settings_.audioMuted);
    filter_->settings = settings_;

    setFrameShape(settings_.sunkenBorder ? QFrame::StyledPanel : QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);

    QWebEngineScriptCollection& scripts = page_->scripts();
    for (const QWebEngineScript& old : scripts.find(kStyleScriptName)) scripts.remove(old);
    if (!settings_.styleSheet.isEmpty()) {
        // Runs in its own world, so it applies even when the page's scripts are off.
        const QString css = QString::fromUtf8(
            QJsonDocument(QJsonArray{settings_.styleSheet}).toJson(QJsonDocument::Compact));
        QWebEngineScript script;
        script.setName(kStyleScriptName);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setInjectionPoint(QWebEngineScript::DocumentReady);
        script.setRunsOnSubFrames(true);
        script.setSourceCode(QStringLiteral(
            "(function(){var s=document.createElement('style');s.textContent=%1[0];"
            "(document.head||document.documentElement).appendChild(s);})();").arg(css));
        scripts.insert(script);
    }
}

void TWebBrowserEx::setConfinedTo(const QString& folder) {
    confinedTo_ = folder;
    confinedCanonical_ = canonicalFolder(folder);
    filter_->confined = !folder.isEmpty();
    filter_->folder = confinedCanonical_;
}

bool TWebBrowserEx::allows(const QUrl& url) const {
    return confinedTo_.isEmpty() || fileUrlInside(url, confinedCanonical_);
}

void TWebBrowserEx::NavigateTo(const QString& urlOrPath) {
    const QUrl url = navigationUrl(urlOrPath);
    if (!url.isValid() || url.isEmpty()) return;
    lastNavigation_ = url;
    // With scripting off while inactive, nothing loads (and so no script runs) before the
    // pane is on screen.
    if (settings_.freezeWhileHidden && !isVisible()) {
        pending_ = url;
        return;
    }
    pending_.clear();
    view_->setUrl(url);
}

void TWebBrowserEx::showEvent(QShowEvent* e) {
    QFrame::showEvent(e);
    if (!pending_.isEmpty()) {
        const QUrl url = pending_;
        pending_.clear();
        view_->setUrl(url);
    }
}

void TWebBrowserEx::GoBack() { view_->back(); }
void TWebBrowserEx::GoForward() { view_->forward(); }
void TWebBrowserEx::Stop() { view_->stop(); }

void TWebBrowserEx::Refresh() {
    if (settings_.bypassCache) page_->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    else view_->reload();
}

bool TWebBrowserEx::canGoBack() const { return page_->history()->canGoBack(); }
bool TWebBrowserEx::canGoForward() const { return page_->history()->canGoForward(); }

void TWebBrowserEx::reportCommandState() {
    // Each state is reported when it changes, and the first time it is known.
    const bool back = canGoBack(), forward = canGoForward();
    if (reportedForward_ != forward) {
        reportedForward_ = forward;
        emit CommandStateChange(CSC_NAVIGATEFORWARD, forward);
    }
    if (reportedBack_ != back) {
        reportedBack_ = back;
        emit CommandStateChange(CSC_NAVIGATEBACK, back);
    }
}

bool TWebBrowserEx::ExecWB(int command, int option) {
    switch (command) {
    case OLECMDID_PRINT: {
        if (printer_) return false;  // one job at a time
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (option != OLECMDEXECOPT_DONTPROMPTUSER) {
            const bool go = PrintPrompt ? PrintPrompt(*printer)
                                        : QPrintDialog(printer.get(), this).exec() == QDialog::Accepted;
            if (!go) return false;
        }
        printer_ = std::move(printer);  // must live until the engine has finished
        view_->print(printer_.get());
        return true;
    }
    case OLECMDID_COPY: page_->triggerAction(QWebEnginePage::Copy); return true;
    case OLECMDID_SELECTALL: page_->triggerAction(QWebEnginePage::SelectAll); return true;
    case OLECMDID_REFRESH: Refresh(); return true;
    case OLECMDID_STOP: Stop(); return true;
    default: return false;
    }
}

bool TWebBrowserEx::contextMenuRequested(const QPoint& globalPos, unsigned id) {
    if (OnShowContextMenu) {
        bool handled = false;
        OnShowContextMenu(this, globalPos, id, handled);
        if (handled) return true;
    }
    QMenu* menu = nullptr;
    if (view_->lastContextMenuRequest()) {
        menu = view_->createStandardContextMenu();
    } else {
        // No request from the page (raised by the owner): the navigation part of the menu.
        menu = new QMenu(view_);
        menu->addAction(page_->action(QWebEnginePage::Back));
        menu->addAction(page_->action(QWebEnginePage::Forward));
        menu->addAction(page_->action(QWebEnginePage::Reload));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    engineMenu_ = menu;
    menu->popup(globalPos);
    return false;
}

QMenu* TWebBrowserEx::engineMenu() const { return engineMenu_; }

bool TWebBrowserEx::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 && helpRequested())
        return true;
    return QFrame::eventFilter(watched, e);
}

bool TWebBrowserEx::helpRequested() {
    if (!OnShowHelp) return false;
    bool handled = true;
    OnShowHelp(this, QString(), HELP_CONTEXT, 0, QCursor::pos(), nullptr, handled);
    return handled;
}

TWebBrowserEx* TWebBrowserEx::createPopup() {
    // A separate window of the pane's own window, so a modal owner does not block it. It
    // shows itself once its first page has passed the folder check.
    auto* popup = new TWebBrowserEx(window());
    popup->setWindowFlags(Qt::Window);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setDocHostUIFlags(flags_);
    popup->setDownloadControls(controls_);
    popup->setHostCSS(hostCss_);
    popup->setConfinedTo(confinedTo_);
    popup->OnTranslateURL = OnTranslateURL;
    popup->OnShowMessage = OnShowMessage;
    popup->resize(800, 600);
    popup->hiddenUntilAllowed_ = true;
    connect(popup, &TWebBrowserEx::NavigationRefused, this, &TWebBrowserEx::NavigationRefused);
    return popup;
}
