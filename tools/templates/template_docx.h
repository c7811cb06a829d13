#pragma once
// Writes one proposal template (.docx) of a style for an insurer: cover page, the body
// sections in the style's order, running header and footer, and the bookmarks book1 to
// book19 (no book10) that the proposal builder fills.
#include "plan_styles.h"

#include <QByteArray>

namespace TemplateDocx {

QByteArray make(const PlanStyle& style, const PlanInsurer& insurer);

// word/document.xml alone, for tests that look at the layout.
QByteArray documentXml(const PlanStyle& style, const PlanInsurer& insurer);

}  // namespace TemplateDocx
