#include "viewers/view_law_form.h"

TViewLawFm::TViewLawFm(QWidget* parent)
    : TDocViewerFm(DocKind::Law, QStringLiteral("法律法规"), QStringLiteral("LawTree"), parent) {
    setObjectName(QStringLiteral("TViewLawFm"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
}
