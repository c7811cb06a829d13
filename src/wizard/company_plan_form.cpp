#include "wizard/company_plan_form.h"

#include "app/key_filter.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/pictures.h"
#include "calculators/calculator_forms.h"
#include "data/data_error.h"
#include "data/globals.h"
#include "data/insurers.h"
#include "document/library_forms.h"
#include "document/print_form.h"
#include "illustration/illustration_form.h"
#include "document/saved_plans/open_report_form.h"
#include "document/style_chooser.h"
#include "login/change_user_form.h"
#include "viewers/info_sections.h"
#include "viewers/viewer_forms.h"
#include "plan/money_text.h"
#include "wizard/picker/product_picker.h"
#include "wizard/requote_form.h"
#include "plan/plan_fields.h"
#include "plan/plan_storage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMovie>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const char* const kKindYinyan = "引言";
const char* const kKindHuabaoxian = "名家话保险";
const char* const kKindJieshuyu = "结束语";
const char* const kKindInsuChar = "保单特色";
const char* const kKindTitle = "计划书标题";

// The library behind a kind of the settings menu.
PlanController::Library libraryOf(const QString& kind) {
    using L = PlanController::Library;
    if (kind == QString::fromUtf8(kKindYinyan)) return L::Yinyan;
    if (kind == QString::fromUtf8(kKindHuabaoxian)) return L::Huabaoxian;
    if (kind == QString::fromUtf8(kKindJieshuyu)) return L::Jieshuyu;
    if (kind == QString::fromUtf8(kKindInsuChar)) return L::InsuChar;
    return L::PlanTitle;
}
const char* const kAnimationUrl = "https://www.iachina.cn/";
const QString kAgeTooLong = QStringLiteral("被保险人年龄最多两位数（0至99岁）。");

// Toolbar background: the skin tiled row by row when present, else a plain gradient.
class ToolbarPanel : public QFrame {
public:
    ToolbarPanel(const QImage* skin, QWidget* parent) : QFrame(parent), skin_(skin) {
        setObjectName("Panel4");
        setFixedHeight(63);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (skin_ && !skin_->isNull()) {
            for (int y = 0; y < height(); y += skin_->height())
                for (int x = 0; x < width(); x += skin_->width()) p.drawImage(x, y, *skin_);
            return;
        }
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(232, 240, 252));
        g.setColorAt(1, QColor(151, 174, 216));
        p.fillRect(rect(), g);
    }

private:
    const QImage* skin_;
};

// The left strip's decoration, painted at the screen's own resolution; the step of the page
// shown stands out.
class StripPicture : public QWidget {
public:
    StripPicture(const QString& company, QWidget* parent) : QWidget(parent), company_(company) {
        setObjectName("Image1");
        setFixedWidth(153);
    }
    void setStep(int page) {
        step_ = page;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The gradient runs over 420 pixels; below, the strip keeps its lower colour.
        p.fillRect(rect(), QColor(151, 174, 216));
        QLinearGradient g(0, 0, 0, 420);
        g.setColorAt(0, QColor(15, 127, 207));
        g.setColorAt(1, QColor(151, 174, 216));
        p.fillRect(QRect(0, 0, 153, 420), g);
        p.setPen(QColor(255, 255, 255, 60));
        for (int i = 0; i < 8; ++i) p.drawEllipse(QPoint(76, 330), 20 + i * 18, 20 + i * 18);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPointSize(15);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 30, 153, 30), Qt::AlignCenter, QStringLiteral("保险计划书"));
        f.setPointSize(10);
        f.setBold(false);
        p.setFont(f);
        p.drawText(QRect(0, 64, 153, 24), Qt::AlignCenter, company_);
        const QString steps[] = {QStringLiteral("第一步\n填写客户与险种"), QStringLiteral("第二步\n选择计划书内容")};
        for (int i = 0; i < 2; ++i) {
            const QRect box(10, 120 + i * 54, 133, 44);
            const bool current = i == step_;
            if (current) {
                p.setPen(QPen(Qt::white, 1.5));
                p.setBrush(QColor(255, 255, 255, 70));
                p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
            }
            f.setBold(current);
            p.setFont(f);
            p.setPen(current ? QColor(Qt::white) : QColor(255, 255, 255, 150));
            p.drawText(box, Qt::AlignCenter, steps[i]);
        }
    }

private:
    QString company_;
    int step_ = 0;
};

// Keeps the beginning of an editable box's text in view: a text put in from the lists or a
// saved plan, one picked from the list and one the user has left; the end of a long alias says
// less than its start.
class StartOfText : public QObject {
public:
    explicit StartOfText(QComboBox* combo) : QObject(combo), edit_(combo->lineEdit()) {
        connect(edit_, &QLineEdit::textChanged, this, [this] {
            if (!edit_->hasFocus()) edit_->setCursorPosition(0);
        });
        connect(combo, &QComboBox::activated, this, [this] { edit_->setCursorPosition(0); });
        edit_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == edit_ && e->type() == QEvent::FocusOut) edit_->setCursorPosition(0);
        return false;
    }

private:
    QLineEdit* edit_;
};

// A basket row: the fee shows to the fen and sorts by its amount.
class BasketItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == 5) return data(5, Qt::UserRole).toDouble() < other.data(5, Qt::UserRole).toDouble();
        return QTreeWidgetItem::operator<(other);
    }
};

QComboBox* makeCombo(QWidget* parent, const char* name, bool editable) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    c->setMaxVisibleItems(10);
    c->setInsertPolicy(QComboBox::NoInsert);
    if (editable) new StartOfText(c);
    return c;
}

QPlainTextEdit* makeMemo(QWidget* parent, const char* name) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(true);
    return m;
}

void setComboText(QComboBox* combo, const QString& text) {
    const QSignalBlocker block(combo);
    if (combo->isEditable()) {
        const int i = combo->findText(text);
        combo->setCurrentIndex(i);
        combo->setEditText(text);
    } else {
        combo->setCurrentIndex(combo->findText(text));
    }
}
}  // namespace

TCompanyPlanFm::TCompanyPlanFm(const Insurer& settings, QWidget* parent)
    : TGuideMainFm(parent), plan(settings.index), basket(plan.draft.basket), settings_(settings) {
    setObjectName(settings.planFormClass);
    openers.picker = [](int company, Basket& b, QWidget* p) { ShowInsuListFm(company, b, p); };
    openers.preview = [](const TjihuashuRec& h, const Basket& b, QWidget* p) { ShowPrintFm(h, b, p); };
    openers.chooseStyle = [](QWidget* p) { return ChooseStyle(p); };
    openers.openReport = [](Basket& b) { return ShowOpenReportFm(b); };
    openers.requote = [](const Products::BasketRequote& r, QWidget* p) { return ShowRequoteFm(r, p); };

    btnCancel->hide();
    auto* strip = new StripPicture(settings.loginName, Panel2);
    auto* stripLayout = new QVBoxLayout(Panel2);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->addWidget(strip);
    connect(PageControl1, &QStackedWidget::currentChanged, strip, [strip](int page) { strip->setStep(page); });

    // Skin first: the toolbar paints with it.
    if (QFileInfo::exists(AppPath + "skin.bmp")) SkinBitmap.load(AppPath + "skin.bmp");
    auto* bar = new ToolbarPanel(&SkinBitmap, this);
    buildToolbar(bar);
    addAbove(bar);

    buildPageOne();
    buildPageTwo();
    buildMenus();

    SB1 = new QStatusBar(this);
    SB1->setSizeGripEnabled(false);
    auto* s1 = new QLabel(QStringLiteral("Tovanel 保险计划书制作系统"), SB1);
    s1->setFixedWidth(180);
    auto* s2 = new QLabel(QStringLiteral("当前公司：%1　　费率为示例数据，仅供演示")
                              .arg(settings.loginName), SB1);
    s2->setFixedWidth(460);
    statusClock = new QLabel(SB1);
    statusClock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SB1->addWidget(s1);
    SB1->addWidget(s2);
    SB1->addWidget(statusClock, 1);
    addBelow(SB1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TCompanyPlanFm::Timer1Timer);
    Timer1->start();
    Timer1Timer();

    connect(btnEnd, &QPushButton::clicked, this, &TCompanyPlanFm::btnEndClick);
    buildHotKeys();
    FormCreate();
    watchChanges();
}

TCompanyPlanFm::~TCompanyPlanFm() = default;

void TCompanyPlanFm::FormCreate() {
    TGuideMainFm::FormCreate();
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        ScreenWidth = s->size().width();
        ScreenHeight = s->size().height();
    }
    // The animation is optional decoration; a click opens the association's site.
    const QString logo = AppPath + "logo.gif";
    if (QFileInfo::exists(logo)) {
        movie_ = new QMovie(logo, QByteArray(), this);
        if (movie_->isValid()) {
            Ani1->setMovie(movie_);
            movie_->start();
        }
    }
    basket.clear();
    PlanHeaders.clear();
}

void TCompanyPlanFm::buildToolbar(QWidget* parentBar) {
    auto* row = new QHBoxLayout(parentBar);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(2);
    auto button = [&](const char* name, const QString& label, ToolbarPicture picture, const QString& hint) {
        auto* b = new QToolButton(parentBar);
        b->setObjectName(name);
        b->setText(label);
        b->setIcon(toolbarIcon(picture));
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFixedSize(70, 56);
        b->setFocusPolicy(Qt::NoFocus);
        if (!hint.isEmpty()) b->setToolTip(hint);
        row->addWidget(b);
        return b;
    };
    TBNew = button("TBNew", QStringLiteral("新建计划书"), ToolbarPicture::New, QStringLiteral("快捷键F1"));
    TBOpen = button("TBOpen", QStringLiteral("打开计划书"), ToolbarPicture::Open, QStringLiteral("快捷键F2"));
    TBSave = button("TBSave", QStringLiteral("保存"), ToolbarPicture::Save, QStringLiteral("快捷键F3"));
    TBSetup = button("TBSetup", QStringLiteral("设置"), ToolbarPicture::Setup, QString());
    TbLaw = button("TbLaw", QStringLiteral("理财工具"), ToolbarPicture::Tools, QString());
    TbViewInsu = button("TbViewInsu", QStringLiteral("信息中心"), ToolbarPicture::Info, QString());
    TbMemo = button("TbMemo", QStringLiteral("资料库"), ToolbarPicture::Library, QString());
    TBExit = button("TBExit", QStringLiteral("退出"), ToolbarPicture::Exit, QStringLiteral("退出本软件"));
    row->addStretch();
    Ani1 = new QLabel(parentBar);
    Ani1->setObjectName("Ani1");
    Ani1->setFixedSize(88, 54);
    Ani1->setCursor(Qt::PointingHandCursor);
    Ani1->installEventFilter(this);
    row->addWidget(Ani1);

    connect(TBNew, &QToolButton::clicked, this, &TCompanyPlanFm::TBNewClick);
    connect(TBOpen, &QToolButton::clicked, this, &TCompanyPlanFm::TBOpenClick);
    connect(TBSave, &QToolButton::clicked, this, &TCompanyPlanFm::TBSaveClick);
    connect(TBExit, &QToolButton::clicked, this, &TCompanyPlanFm::TBExitClick);
}

void TCompanyPlanFm::buildPageOne() {
    auto* page = new QWidget;
    page->setObjectName("Tab95Sheet1");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 6, 8, 4);
    layout->setSpacing(4);

    auto* people = new QHBoxLayout;
    auto* holder = new QGroupBox(QStringLiteral("投保人"), page);
    auto* hl = new QHBoxLayout(holder);
    hl->addWidget(new QLabel(QStringLiteral("姓名："), holder));
    edName = new QLineEdit(holder);
    edName->setObjectName("edName");
    edName->setToolTip(QStringLiteral("此处可填写姓名或称谓，例如：李姐，王经理 等等。"));
    hl->addWidget(edName);
    people->addWidget(holder, 2);

    auto* insured = new QGroupBox(QStringLiteral("被保险人"), page);
    auto* il = new QHBoxLayout(insured);
    il->addWidget(new QLabel(QStringLiteral("姓名："), insured));
    edName1 = new QLineEdit(insured);
    edName1->setObjectName("edName1");
    il->addWidget(edName1, 2);
    il->addWidget(new QLabel(QStringLiteral("性别："), insured));
    cbSex1 = makeCombo(insured, "cbSex1", false);
    cbSex1->addItems({QStringLiteral("男"), QStringLiteral("女")});
    il->addWidget(cbSex1);
    il->addWidget(new QLabel(QStringLiteral("年龄："), insured));
    edAge1 = new QLineEdit(insured);
    edAge1->setObjectName("edAge1");
    edAge1->setMaxLength(2);
    edAge1->setFixedWidth(36);
    il->addWidget(edAge1);
    cb1 = new QCheckBox(QStringLiteral("与投保人相同"), insured);
    cb1->setObjectName("cb1");
    il->addWidget(cb1);
    people->addWidget(insured, 5);
    layout->addLayout(people);

    auto* listBox = new QGroupBox(QStringLiteral("险种列表"), page);
    auto* ll = new QGridLayout(listBox);
    InsuList = new QTreeWidget(listBox);
    InsuList->setObjectName("InsuList");
    InsuList->setRootIsDecorated(false);
    InsuList->setSelectionBehavior(QAbstractItemView::SelectRows);
    InsuList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    InsuList->setHeaderLabels({QStringLiteral("险种名称"), QStringLiteral("保额"), QStringLiteral("保险期间"),
                               QStringLiteral("交费方式"), QStringLiteral("交费期间"), QStringLiteral("保费")});
    InsuList->setSortingEnabled(true);
    InsuList->sortByColumn(0, Qt::AscendingOrder);
    InsuList->header()->setSectionsClickable(false);
    InsuList->header()->setSortIndicatorShown(false);
    InsuList->setColumnWidth(0, 170);
    for (int c = 1; c < 6; ++c) InsuList->setColumnWidth(c, 64);
    ll->addWidget(InsuList, 0, 0, 1, 3);
    Label15 = new QLabel(listBox);
    Label15->setObjectName("Label15");
    Label16 = new QLabel(listBox);
    Label16->setObjectName("Label16");
    for (QLabel* l : {Label15, Label16}) l->setStyleSheet("color: rgb(160,0,0); font-weight: bold;");
    ll->addWidget(Label15, 1, 0);
    ll->addWidget(Label16, 1, 1);
    auto* buttons = new QHBoxLayout;
    btnAdd = new QPushButton(QStringLiteral("添加险种(&A)"), listBox);
    btnAdd->setObjectName("btnAdd");
    TbDel = new QPushButton(QStringLiteral("删除险种(&D)"), listBox);
    TbDel->setObjectName("TbDel");
    btnIllustrate = new QPushButton(QStringLiteral("利益演示(&L)"), listBox);
    btnIllustrate->setObjectName("btnIllustrate");
    btnIllustrate->setToolTip(QStringLiteral("快捷键(Ctrl+L)"));
    buttons->addWidget(btnIllustrate);
    buttons->addWidget(btnAdd);
    buttons->addWidget(TbDel);
    ll->addLayout(buttons, 1, 2, Qt::AlignRight);
    layout->addWidget(listBox, 4);

    auto* charBox = new QGroupBox(QStringLiteral("保单特色"), page);
    auto* cl = new QHBoxLayout(charBox);
    cbInsuChar = makeCombo(charBox, "cbInsuChar", true);
    cbInsuChar->setProperty("tag", 999);
    cbInsuChar->setFixedWidth(150);
    cl->addWidget(cbInsuChar, 0, Qt::AlignTop);
    edInsuChar = makeMemo(charBox, "edInsuChar");
    edInsuChar->setMinimumHeight(64);
    cl->addWidget(edInsuChar, 1);
    // A larger window gives the basket most of the room, the text some.
    layout->addWidget(charBox, 1);
    addPage(page);

    new KeyFilter(edAge1, KeyFilter::digit);
    edName->installEventFilter(this);
    edName1->installEventFilter(this);
    cbSex1->installEventFilter(this);
    connect(btnAdd, &QPushButton::clicked, this, &TCompanyPlanFm::btnAddClick);
    connect(TbDel, &QPushButton::clicked, this, &TCompanyPlanFm::TbDelClick);
    connect(btnIllustrate, &QPushButton::clicked, this, &TCompanyPlanFm::btnIllustrateClick);
    connect(cb1, &QCheckBox::toggled, this, &TCompanyPlanFm::cb1Click);
    connect(edName1, &QLineEdit::editingFinished, this, &TCompanyPlanFm::edName1Exit);
    // Committed, not typed: a half-typed age ("3" on the way to "35") prices nothing. Leaving
    // the box is watched in eventFilter.
    connect(edAge1, &QLineEdit::returnPressed, this, &TCompanyPlanFm::edAge1Exit);
    edAge1->installEventFilter(this);
    connect(cbSex1, &QComboBox::currentIndexChanged, this, &TCompanyPlanFm::cbSex1Change);
    connect(cbInsuChar, &QComboBox::currentTextChanged, this,
            [this] { LoadSectionText(kKindInsuChar, cbInsuChar, edInsuChar); });
}

void TCompanyPlanFm::buildPageTwo() {
    auto* page = new QWidget;
    page->setObjectName("Tab95Sheet2");
    auto* g = new QGridLayout(page);
    g->setContentsMargins(10, 8, 10, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    int row = 0;
    // A caption as high as the box beside it, so that both texts stand on one line; a caption
    // inside a row keeps the same distance from the box before it as the boxes from the column.
    const int lineHeight = QComboBox().sizeHint().height();
    auto caption = [&](const QString& text) {
        auto* l = new QLabel(text, page);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFixedHeight(lineHeight);
        return l;
    };
    auto label = [&](const QString& text) { g->addWidget(caption(text), row, 0, Qt::AlignTop); };
    auto inRow = [&](QHBoxLayout* r, const QString& text, QWidget* box) {
        r->addSpacing(12);
        r->addWidget(caption(text));
        r->addWidget(box, 1);
    };

    label(QStringLiteral("计划书风格："));
    auto* styleRow = new QHBoxLayout;
    styleRow->setSpacing(6);
    edFengge = new QLineEdit(page);
    edFengge->setObjectName("edFengge");
    edFengge->setReadOnly(true);
    btnChance = new QPushButton(QStringLiteral("选择风格"), page);
    btnChance->setObjectName("btnChance");
    styleRow->addWidget(edFengge);
    styleRow->addWidget(btnChance);
    styleRow->addStretch();
    g->addLayout(styleRow, row++, 1);

    label(QStringLiteral("计划书标题："));
    cbTitle = makeCombo(page, "cbTitle", true);
    g->addWidget(cbTitle, row++, 1);

    auto section = [&](const QString& text, QComboBox*& combo, const char* comboName, QPlainTextEdit*& memo,
                       const char* memoName) {
        label(text);
        auto* box = new QVBoxLayout;
        box->setSpacing(2);
        combo = makeCombo(page, comboName, true);
        memo = makeMemo(page, memoName);
        memo->setMinimumHeight(58);
        box->addWidget(combo);
        box->addWidget(memo, 1);
        g->setRowStretch(row, 1);
        g->addLayout(box, row++, 1);
    };
    section(QStringLiteral("引言："), cbYinyan, "cbYinyan", edyinyan, "edyinyan");
    section(QStringLiteral("名家话保险："), cbhuabaoxian, "cbhuabaoxian", edhuabaoxian, "edhuabaoxian");
    section(QStringLiteral("结束语："), cbjieshuyu, "cbjieshuyu", edjieshuyu, "edjieshuyu");

    // The alias has a line of its own: names like 李文华（泰康人寿业务经理） are long.
    label(QStringLiteral("代理人别名："));
    cbCall = makeCombo(page, "cbCall", true);
    g->addWidget(cbCall, row++, 1);
    label(QStringLiteral("电话别名："));
    auto* phone = new QHBoxLayout;
    phone->setSpacing(6);
    cbTelName = makeCombo(page, "cbTelName", true);
    cbTel = makeCombo(page, "cbTel", true);
    phone->addWidget(cbTelName, 1);
    inRow(phone, QStringLiteral("联系方式："), cbTel);
    g->addLayout(phone, row++, 1);
    g->setRowStretch(row, 1);
    addPage(page);

    connect(btnChance, &QPushButton::clicked, this, &TCompanyPlanFm::btnChanceClick);
    connect(cbYinyan, &QComboBox::currentTextChanged, this, [this] { LoadSectionText(kKindYinyan, cbYinyan, edyinyan); });
    connect(cbhuabaoxian, &QComboBox::currentTextChanged, this,
            [this] { LoadSectionText(kKindHuabaoxian, cbhuabaoxian, edhuabaoxian); });
    connect(cbjieshuyu, &QComboBox::currentTextChanged, this,
            [this] { LoadSectionText(kKindJieshuyu, cbjieshuyu, edjieshuyu); });
}

void TCompanyPlanFm::buildMenus() {
    PopupMenu1 = new QMenu(this);
    auto reloadAfter = [this](void (*show)(), const char* kind) {
        return [this, show, kind] {
            show();
            Messages::guarded(this, [this, kind] { ReloadLibrary(QString::fromUtf8(kind)); });
        };
    };
    PopupMenu1->addAction(QStringLiteral("代理人信息"), this, [] { ShowqitaFm(); });
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("保单特色"), this, reloadAfter(&ShowInsuCharFm, kKindInsuChar));
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("计划书标题"), this, reloadAfter(&ShowjihuashuFm, kKindTitle));
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("引言"), this, reloadAfter(&ShowyinyanFm, kKindYinyan));
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("名家话保险"), this, reloadAfter(&ShowhuabaoxianFM, kKindHuabaoxian));
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("结束语"), this, reloadAfter(&ShowjieshuyuFm, kKindJieshuyu));
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("设置用户名和密码"), this, [] { ShowChangeUserFm(); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->addAction(QStringLiteral("利益演示"), this, [this] { btnIllustrateClick(); });
    PopupMenu3->addSeparator();
    PopupMenu3->addAction(QStringLiteral("存款计算器"), this, [] { ShowSavingCalcFm(); });
    PopupMenu3->addSeparator();
    PopupMenu3->addAction(QStringLiteral("贷款计算器"), this, [] { ShowLoanCalcFm(); });
    PopupMenu3->addSeparator();
    PopupMenu3->addAction(QStringLiteral("教育储蓄计算器"), this, [] { ShowEduCalcFm(); });
    PopupMenu3->addSeparator();
    PopupMenu3->addAction(QStringLiteral("个人所得税计算器"), this, [] { ShowTaxCalcFm(); });
    PopupMenu3->addSeparator();
    PopupMenu3->addAction(QStringLiteral("外汇存款计算器"), this, [] { ShowForCalcFm(); });
    PopupMenu3->addSeparator();
    PopupMenu3->addAction(QStringLiteral("数字计算器"), this, [this] { RunDigitalCalculator(this); });

    PopupMenu4 = new QMenu(this);
    for (const InfoSection& section : infoSections()) {
        if (section.newGroup) PopupMenu4->addSeparator();
        const QString key = section.key;
        PopupMenu4->addAction(section.caption, this, [key] { ShowNavigeFm(key); });
    }

    PopupMenu2 = new QMenu(this);
    PopupMenu2->addAction(QStringLiteral("险种条款"), this, [] { ShowViewInsuFm(); });
    PopupMenu2->addSeparator();
    PopupMenu2->addAction(QStringLiteral("法律法规"), this, [] { ShowViewLawFm(); });
    PopupMenu2->addSeparator();
    PopupMenu2->addAction(QStringLiteral("公司介绍"), this, [] { ShowgongsiFm(); });
    PopupMenu2->addSeparator();
    PopupMenu2->addAction(QStringLiteral("个人风采"), this, [] {
        const QString page = AppPath + "image/index.htm";
        if (QFileInfo::exists(page))
            QDesktopServices::openUrl(QUrl::fromLocalFile(page));
        else
            ShowgerenFm();
    });

    connect(TBSetup, &QToolButton::clicked, this, [this] { showMenu(TBSetup, PopupMenu1); });
    connect(TbLaw, &QToolButton::clicked, this, [this] { showMenu(TbLaw, PopupMenu3); });
    connect(TbViewInsu, &QToolButton::clicked, this, [this] { showMenu(TbViewInsu, PopupMenu4); });
    connect(TbMemo, &QToolButton::clicked, this, [this] { showMenu(TbMemo, PopupMenu2); });
    if (settings_.setupRightClick) TBSetup->installEventFilter(this);
    if (settings_.memoRightClick) TbMemo->installEventFilter(this);
}

void TCompanyPlanFm::showMenu(QToolButton* button, QMenu* menu) {
    // Just below the button, wherever the main window stands.
    menu->popup(button->mapToGlobal(QPoint(8, button->height())));
}

void TCompanyPlanFm::buildHotKeys() {
    // Like system hot keys they win over the focused field's own use of the key (Ctrl+A in an
    // edit adds a product), but only while the main window is the active window.
    qApp->installEventFilter(this);
}

bool TCompanyPlanFm::HotKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = (modifiers & Qt::ControlModifier) && !(modifiers & (Qt::AltModifier | Qt::ShiftModifier));
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    if (ctrl && key == Qt::Key_N) {
        if (btnNext->isEnabled() && !btnNext->isHidden()) btnNextClick();
    } else if (ctrl && key == Qt::Key_B) {
        if (btnPrev->isEnabled() && !btnPrev->isHidden()) btnPrevClick();
    } else if (ctrl && key == Qt::Key_P) {
        btnEndClick();
    } else if (plain && key == Qt::Key_F1) {
        TBNewClick();
    } else if (plain && key == Qt::Key_F2) {
        TBOpenClick();
    } else if (plain && key == Qt::Key_F3) {
        TBSaveClick();
    } else if (ctrl && key == Qt::Key_A) {
        btnAddClick();
    } else if (ctrl && key == Qt::Key_D) {
        TbDelClick();
    } else if (ctrl && key == Qt::Key_L) {
        btnIllustrateClick();
    } else {
        return false;
    }
    return true;
}

static bool isHotKey(const QKeyEvent* e) {
    const int k = e->key();
    const auto m = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (m == Qt::ControlModifier)
        return k == Qt::Key_N || k == Qt::Key_B || k == Qt::Key_P || k == Qt::Key_A || k == Qt::Key_D || k == Qt::Key_L;
    return m == Qt::NoModifier && (k == Qt::Key_F1 || k == Qt::Key_F2 || k == Qt::Key_F3);
}

void TCompanyPlanFm::showEvent(QShowEvent* e) {
    TGuideMainFm::showEvent(e);
    if (!shownOnce_) FormShow();
}

void TCompanyPlanFm::FormShow() {
    shownOnce_ = true;
    for (QPlainTextEdit* m : {edyinyan, edhuabaoxian, edjieshuyu, edInsuChar}) m->setReadOnly(true);
    // New loads the libraries and clears the inputs itself.
    TBNewClick();
}

bool TCompanyPlanFm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edAge1 && event->type() == QEvent::FocusOut) {
        // Another window taking the focus (a message box, another program, a menu) is not
        // the agent leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) edAge1Exit();
    }
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (w && w->isWidgetType() && w->window() == window() && window()->isActiveWindow() && isHotKey(key)) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();  // deliver it as a key press, which lands here
                return true;
            }
            if (!key->isAutoRepeat()) HotKey(key->key(), key->modifiers());
            return true;
        }
    }
    if (watched == edAge1 && event->type() == QEvent::KeyPress) {
        // The box holds two digits: a third one typed or pasted is said, not dropped unseen.
        auto* key = static_cast<QKeyEvent*>(event);
        const bool digit = key->text().size() == 1 && key->text()[0].isDigit();
        const QString pasted = key->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text().trimmed() : QString();
        const int room = edAge1->maxLength() - edAge1->text().size() + edAge1->selectedText().size();
        if ((digit && room < 1) || pasted.size() > room)
            QToolTip::showText(edAge1->mapToGlobal(QPoint(0, edAge1->height())), kAgeTooLong, edAge1);
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && watched == edName && !edName->text().isEmpty()) edName1->setFocus();
        if (enter && watched == edName1 && !edName1->text().isEmpty()) cbSex1->setFocus();
        if (enter && watched == cbSex1) edAge1->setFocus();
        if (enter && (watched == edName || watched == edName1 || watched == cbSex1)) return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (watched == Ani1 && me->button() == Qt::LeftButton && movie_) {
            QDesktopServices::openUrl(QUrl(QString::fromLatin1(kAnimationUrl)));
            return true;
        }
        if (me->button() == Qt::RightButton) {
            if (watched == TBSetup) {
                showMenu(TBSetup, PopupMenu1);
                return true;
            }
            if (watched == TbMemo) {
                showMenu(TbMemo, PopupMenu2);
                return true;
            }
        }
    }
    return TGuideMainFm::eventFilter(watched, event);
}

// ---- operations ----

void TCompanyPlanFm::watchChanges() {
    // Only the signals of the agent's own edits: the form's setText and refills make none.
    for (QLineEdit* e : findChildren<QLineEdit*>()) connect(e, &QLineEdit::textEdited, this, &TCompanyPlanFm::markChanged);
    for (QComboBox* c : findChildren<QComboBox*>()) connect(c, &QComboBox::activated, this, &TCompanyPlanFm::markChanged);
    connect(cb1, &QCheckBox::clicked, this, &TCompanyPlanFm::markChanged);
    connect(edFengge, &QLineEdit::textChanged, this, &TCompanyPlanFm::markChanged);  // a style chosen
}

void TCompanyPlanFm::LoadSectionText(const QString& kind, QComboBox* combo, QPlainTextEdit* memo) {
    Messages::guarded(this, [&] { memo->setPlainText(plan.libraryText(libraryOf(kind), combo->currentText())); });
}

void TCompanyPlanFm::ClearInputs() {
    for (QComboBox* c : findChildren<QComboBox*>()) {
        if (c->property("tag").toInt() == 999) continue;
        const QSignalBlocker block(c);
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
        if (c->isEditable() && c->count() == 0) c->setEditText(QString());
    }
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(e->parent())) continue;  // the edit part of a combo box
        e->clear();
    }
    for (QPlainTextEdit* m : findChildren<QPlainTextEdit*>()) m->clear();
}

QComboBox* TCompanyPlanFm::comboForKind(const QString& kind) const {
    if (kind == kKindYinyan) return cbYinyan;
    if (kind == kKindHuabaoxian) return cbhuabaoxian;
    if (kind == kKindJieshuyu) return cbjieshuyu;
    if (kind == kKindInsuChar) return cbInsuChar;
    if (kind == kKindTitle) return cbTitle;
    return nullptr;
}

QPlainTextEdit* TCompanyPlanFm::memoForKind(const QString& kind) const {
    if (kind == kKindYinyan) return edyinyan;
    if (kind == kKindHuabaoxian) return edhuabaoxian;
    if (kind == kKindJieshuyu) return edjieshuyu;
    if (kind == kKindInsuChar) return edInsuChar;
    return nullptr;
}

void TCompanyPlanFm::LoadLibraries() {
    // Emptying a list also empties its text, as the lists are refilled from scratch.
    auto refill = [](QComboBox* c, const QStringList& items) {
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(items);
        c->setCurrentIndex(-1);
        if (c->isEditable()) c->setEditText(QString());
    };
    for (const char* kind : {kKindYinyan, kKindHuabaoxian, kKindJieshuyu, kKindInsuChar, kKindTitle}) {
        const QString k = QString::fromUtf8(kind);
        refill(comboForKind(k), plan.choices(libraryOf(k)));
    }
    using L = PlanController::Library;
    for (const auto& [combo, list] : {std::pair{cbCall, L::AgentCall}, {cbTelName, L::TelCall}, {cbTel, L::TelNumber}})
        refill(combo, plan.choices(list));
}

void TCompanyPlanFm::ReloadLibrary(const QString& kind) {
    QComboBox* combo = comboForKind(kind);
    if (!combo) return;
    const QString shown = combo->currentText();
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(plan.choices(libraryOf(kind)));
    setComboText(combo, shown);
}

void TCompanyPlanFm::RefreshInsuList() {
    markChanged();  // the basket changed
    InsuList->setSortingEnabled(false);
    InsuList->clear();
    for (const TInsuRec& line : basket) {
        auto* item = new BasketItem(InsuList);
        item->setText(0, line.InsuName);
        item->setText(1, line.Amount);
        item->setText(2, line.InsuTerm);
        item->setText(3, line.PayMethod);
        item->setText(4, line.PayTerm);
        item->setText(5, MoneyText(line.Fee));
        item->setData(5, Qt::UserRole, line.Fee);
    }
    InsuList->setSortingEnabled(true);
    InsuList->sortByColumn(0, Qt::AscendingOrder);
    InsuList->header()->setSortIndicatorShown(false);
    if (InsuList->topLevelItemCount() > 0) InsuList->setCurrentItem(InsuList->topLevelItem(0));
}

void TCompanyPlanFm::refreshTotals() {
    Label15->setText(plan.totalLabel());
    Label16->setText(plan.monthLabel());
}

// ---- page 1 ----

void TCompanyPlanFm::cb1Click() {
    if (cb1->isChecked())
        edName1->setText(edName->text().trimmed());
    else
        edName1->clear();
}

void TCompanyPlanFm::edName1Exit() {
    const bool same = !edName->text().isEmpty() && edName->text() == edName1->text();
    if (cb1->isChecked() != same) cb1->setChecked(same);
}

void TCompanyPlanFm::edAge1Exit() { RequoteForInsured(); }

void TCompanyPlanFm::cbSex1Change() { RequoteForInsured(); }

Products::Insured TCompanyPlanFm::pageInsured() const {
    return PlanController::insuredOf(edAge1->text(), cbSex1->currentText());
}

void TCompanyPlanFm::notePricedInsured() {
    pricedAge_ = edAge1->text();
    pricedSex_ = cbSex1->currentText();
}

bool TCompanyPlanFm::RequoteForInsured() {
    if (requoting_) return true;  // the dialog takes the focus from the age box
    const Products::Insured now = pageInsured();
    // An age not given or not a number prices nothing; the checks that need one say so.
    if (now.age < 0) return true;
    const Products::Insured priced = PlanController::insuredOf(pricedAge_, pricedSex_);
    if (basket.isEmpty() || now == priced) {
        notePricedInsured();
        return true;
    }
    requoting_ = true;
    Products::BasketRequote requote;
    syncDraft();
    bool accepted = Messages::guarded(this, [&] { requote = plan.requote(priced); });
    if (accepted && !requote.changesNothingShown()) accepted = openers.requote(requote, this);
    if (accepted) {
        basket = requote.basket();
        notePricedInsured();
        RefreshInsuList();
        refreshTotals();
    } else {
        edAge1->setText(pricedAge_);
        const QSignalBlocker block(cbSex1);
        cbSex1->setCurrentIndex(cbSex1->findText(pricedSex_));
    }
    requoting_ = false;
    return accepted;
}

void TCompanyPlanFm::btnIllustrateClick() {
    RequoteForInsured();
    const auto show = openers.illustration ? openers.illustration : ShowIllustrationFm;
    show(settings_.index, edName1->text(), cbSex1->currentText(), edAge1->text(), basket, this);
}

void TCompanyPlanFm::btnAddClick() {
    // A hot key leaves the age box without committing it.
    RequoteForInsured();
    ProductAdded = false;
    syncDraft();
    const DraftProblem problem = plan.draft.checkAdd();
    if (!problem.ok()) {
        showProblem(problem);
        return;
    }
    // The product dialogs read the insured from these, as they always have.
    InsuredAge = plan.insured().age;
    InsuredSex = plan.insured().sex;
    openers.picker(settings_.index, basket, this);
    notePricedInsured();
    if (ProductAdded) {
        RefreshInsuList();
        refreshTotals();
    }
}

void TCompanyPlanFm::TbDelClick() {
    QTreeWidgetItem* row = InsuList->currentItem();
    if (InsuList->topLevelItemCount() == 0 || !row) return;
    const QString name = row->text(0);
    const QString amount = row->text(1);
    const int index = plan.lineIndex(name, amount);
    // A main policy takes its riders and free lines along: the question names them.
    QVector<int> going;
    if (index >= 0 && !Messages::guarded(this, [&] { going = plan.linesGoingWith(index); })) return;
    QString question = QStringLiteral("你确定要删除 ") + name + QStringLiteral(" 吗?");
    if (!going.isEmpty()) {
        QStringList names;
        for (int i : going) names << basket[i].InsuName;
        question += QStringLiteral("\n随之删除：") + names.join(QStringLiteral("、"));
    }
    if (!Messages::confirm(question, true, this)) return;
    if (index >= 0) plan.removeLine(index, going);
    RefreshInsuList();
    refreshTotals();
}

bool TCompanyPlanFm::CheckPageOne() {
    const DraftProblem problem = draft().checkPageOne();
    if (problem.ok()) return true;
    showProblem(problem);
    return false;
}

void TCompanyPlanFm::showProblem(const DraftProblem& problem) {
    Messages::prompt(problem.message, this);
    QWidget* field = problem.focus == DraftProblem::Field::HoldName      ? static_cast<QWidget*>(edName)
                     : problem.focus == DraftProblem::Field::InsurantAge ? static_cast<QWidget*>(edAge1)
                                                                         : nullptr;
    if (!field) return;
    goToFirstPage();
    field->setFocus();
}

void TCompanyPlanFm::goToFirstPage() {
    // Focus can only go to a field on the page that is shown.
    if (activePage() != 0) {
        TargetPage = 0;
        GoPrev();
    }
}

void TCompanyPlanFm::btnNextClick() {
    RequoteForInsured();
    if (!CheckPageOne()) return;
    TGuideMainFm::btnNextClick();
}

TjihuashuRec TCompanyPlanFm::buildHeader() {
    syncDraft();
    return plan.header();
}

PlanDraft TCompanyPlanFm::draft() const {
    PlanDraft d;
    d.company = settings_.index;
    for (const PlanField& f : PlanHeaderFields()) {
        if (!f.control || !f.draft) continue;
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(f.control));
        if (auto* e = qobject_cast<QLineEdit*>(w)) d.*f.draft = e->text();
        else if (auto* c = qobject_cast<QComboBox*>(w)) d.*f.draft = c->currentText();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) d.*f.draft = m->toPlainText();
    }
    d.basket = basket;
    return d;
}

void TCompanyPlanFm::syncDraft() { plan.draft = draft(); }

void TCompanyPlanFm::setDraft(const PlanDraft& d) {
    basket = d.basket;
    for (const PlanField& f : PlanHeaderFields()) {
        if (!f.control || !f.draft) continue;
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(f.control));
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(d.*f.draft);
        else if (auto* c = qobject_cast<QComboBox*>(w)) setComboText(c, d.*f.draft);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(d.*f.draft);
    }
    {
        // The insured is the holder when the names agree, as the check box says when ticked.
        const QSignalBlocker block(cb1);
        cb1->setChecked(!d.HoldName.trimmed().isEmpty() && d.HoldName.trimmed() == d.InsurantName.trimmed());
    }
    // A plan saved before lines kept their figures by year gets them from its products.
    basket = Products::WithFlowsRestored(basket, settings_.index, pageInsured());
    RefreshInsuList();
    notePricedInsured();
}

void TCompanyPlanFm::btnEndClick() {
    RequoteForInsured();
    if (!CheckPageOne()) return;
    PlanHeaders.clear();
    if (!Messages::guarded(this, [this] { PlanHeaders.append(buildHeader()); })) return;
    openers.preview(PlanHeaders.first(), basket, this);
}

void TCompanyPlanFm::btnChanceClick() {
    const QString style = openers.chooseStyle(this);
    if (!style.isEmpty()) edFengge->setText(style);
}

void TCompanyPlanFm::Timer1Timer() {
    const QDateTime now = QDateTime::currentDateTime();
    // Chinese whatever the desktop's language.
    statusClock->setText(QLocale(QLocale::Chinese, QLocale::China).toString(now, QStringLiteral("yyyy年M月d日 HH:mm:ss")));
}

// ---- plan storage actions ----

void TCompanyPlanFm::TBNewClick() {
    goToFirstPage();
    basket.clear();
    PlanHeaders.clear();
    InsuList->clear();
    Messages::guarded(this, [this] {
        LoadLibraries();
        ClearInputs();
    });
    {
        const QSignalBlocker block(cb1);
        cb1->setChecked(false);
    }
    edFengge->setText(QStringLiteral("风格一"));
    notePricedInsured();
    LoadSectionText(kKindYinyan, cbYinyan, edyinyan);
    LoadSectionText(kKindHuabaoxian, cbhuabaoxian, edhuabaoxian);
    LoadSectionText(kKindJieshuyu, cbjieshuyu, edjieshuyu);
    Label15->clear();
    Label16->clear();
    edName->setFocus();
    unsaved_ = false;
}

void TCompanyPlanFm::TBSaveClick() {
    RequoteForInsured();
    syncDraft();
    try {
        const DraftProblem problem = plan.save();
        if (!problem.ok()) {
            showProblem(problem);
            return;
        }
    } catch (const DataError& e) {
        Messages::error(e.text(), this);  // says itself that nothing was saved
        return;
    } catch (const std::exception& e) {
        Messages::error(QStringLiteral("计划书没有保存：%1").arg(QString::fromUtf8(e.what())), this);
        return;
    }
    PlanID = plan.planId;
    unsaved_ = false;
    Messages::prompt(QStringLiteral("计划书保存成功！"), this);
}

void TCompanyPlanFm::TBOpenClick() {
    Basket opened = basket;
    const int id = openers.openReport(opened);
    if (id == 0) return;
    Messages::guarded(this, [&] {
        const SavedPlan stored = plan.open(id, opened);
        PlanID = id;
        // Only the titles are stored: the texts are today's library texts.
        setDraft(plan.draft);
        // The stored totals, to the fen.
        Label15->setText(TotalLabelText(stored.TotalFee));
        Label16->setText(QStringLiteral("每月：") + MoneyText(stored.MonthFee) + QStringLiteral("元"));
        goToFirstPage();
        unsaved_ = false;
    });
}

void TCompanyPlanFm::TBExitClick() {
    if (QWidget* w = window()) w->close();
}

QWidget* CreateCompanyPlanForm(int wizardKind, QWidget* parent) {
    switch (wizardKind) {
    case 0: return new TtaikangFm(parent);
    case 1: return new TtaipingFm(parent);
    case 2: return new TpinganFm(parent);
    case 3: return new TxinhuaFm(parent);
    case 4: return new TrenshouFm(parent);
    default: return nullptr;
    }
}
