#pragma once
// "条款浏览": the policy terms of the current insurer's products.
#include "viewers/doc_viewer_form.h"

class TViewInsuFm : public TDocViewerFm {
    Q_OBJECT
public:
    explicit TViewInsuFm(QWidget* parent = nullptr);
};
