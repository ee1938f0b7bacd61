#pragma once
// The look of a text label that works as a web link: black and plain normally, blue and
// underlined while the mouse is over it. The look lives in the label's font and palette, so a
// style sheet on the label would hide it: link labels carry none.
class QLabel;

namespace widgets {

// Gives `label` the hover look (`hover` true) or the plain look; a null label is left alone.
void SetLinkLook(QLabel* label, bool hover);

}  // namespace widgets
