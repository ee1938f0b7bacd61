#pragma once
// The controls of the page machinery, made once every part has built its pages: the compact
// view's top panel and page buttons, the help buttons, the About picture, the link labels and
// the small shortcut buttons.
class TForm1;

namespace shell {

void BuildPageControls(TForm1& form);
void BuildHoverLinks(TForm1& form);

}  // namespace shell
