#include "document/style_chooser.h"

#include "data/globals.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

const QStringList& TfenggeFm::styleNames() {
    static const QStringList names = {"风格一", "风格二", "风格三", "风格四",   "风格五",   "风格六",   "风格七",   "风格八",
                                      "风格九", "风格十", "风格十一", "风格十二", "风格十三", "风格十四", "风格十五", "风格十六"};
    return names;
}

TfenggeFm::TfenggeFm(QWidget* parent) : TParentFm(QStringLiteral("选择建议书风格"), 400, 320, parent) {
    setObjectName("fenggeFm");
    auto* layout = new QHBoxLayout(content());
    layout->setContentsMargins(10, 10, 10, 10);

    auto* left = new QVBoxLayout;
    TreeList1 = new QTreeWidget(content());
    TreeList1->setColumnCount(1);
    TreeList1->setHeaderLabels({QStringLiteral("计划书风格")});
    TreeList1->setRootIsDecorated(false);
    for (const QString& name : styleNames()) new QTreeWidgetItem(TreeList1, {name});
    TreeList1->installEventFilter(this);
    left->addWidget(TreeList1, 1);
    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("选中"), content());
    btnCancel = new QPushButton(QStringLiteral("取消"), content());
    btnOk->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    left->addLayout(buttons);
    layout->addLayout(left, 1);

    Image1 = new QLabel(content());
    Image1->setFixedSize(204, 261);
    Image1->setScaledContents(true);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setWordWrap(true);
    Image1->setFrameShape(QFrame::Box);
    layout->addWidget(Image1, 0, Qt::AlignTop);

    connect(btnOk, &QPushButton::clicked, this, &TfenggeFm::confirm);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(TreeList1, &QTreeWidget::itemDoubleClicked, this, &TfenggeFm::confirm);
    connect(TreeList1, &QTreeWidget::currentItemChanged, this, &TfenggeFm::showPicture);
    TreeList1->setCurrentItem(TreeList1->topLevelItem(0));
    TreeList1->setFocus();
}

void TfenggeFm::showPicture() {
    QTreeWidgetItem* item = TreeList1->currentItem();
    if (!item) return;
    const QString file = AppPath + QStringLiteral("image/") + item->text(0) + QStringLiteral(".jpg");
    QPixmap picture;
    if (picture.load(file)) {
        Image1->setPixmap(picture);
    } else {
        // A missing picture must not stop the choice: the box says what is missing.
        Image1->setPixmap(QPixmap());
        Image1->setText(QStringLiteral("没有预览图片\n%1").arg(QFileInfo(file).fileName()));
    }
}

void TfenggeFm::confirm() {
    QTreeWidgetItem* item = TreeList1->currentItem();
    if (!item) return;
    StyleName = item->text(0);
    accept();
}

bool TfenggeFm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TreeList1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            confirm();
            return true;
        }
    }
    return TParentFm::eventFilter(watched, event);
}

QString ChooseStyle(QWidget* parent) {
    TfenggeFm form(parent);
    form.exec();
    return form.StyleName;
}
