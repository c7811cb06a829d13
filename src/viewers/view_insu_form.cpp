#include "viewers/view_insu_form.h"

TViewInsuFm::TViewInsuFm(QWidget* parent)
    : TDocViewerFm(DocKind::Terms, QStringLiteral("条款浏览"), QStringLiteral("InsuTree"), parent) {
    setObjectName(QStringLiteral("TViewInsuFm"));
}
