#pragma once
// "法律法规": the laws and regulations listed for the current insurer. Stays on top.
#include "viewers/doc_viewer_form.h"

class TViewLawFm : public TDocViewerFm {
    Q_OBJECT
public:
    explicit TViewLawFm(QWidget* parent = nullptr);
};
