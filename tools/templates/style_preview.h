#pragma once
// The preview picture of a style (image/<style>.jpg): its cover page with a body page
// behind it, drawn from the same definition as the templates.
#include "plan_styles.h"

#include <QImage>

namespace StylePreview {

// 408 x 522 pixels: twice the chooser's 204 x 261 box, so it stays sharp when scaled.
QImage make(const PlanStyle& style);

}  // namespace StylePreview
