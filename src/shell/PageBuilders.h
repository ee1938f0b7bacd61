#pragma once
// The controls of the page machinery, made once every part has built its pages: the compact
// view's top panel and page buttons, the help buttons, the About picture, the link labels and
// the small shortcut buttons.
class TForm1;

namespace shell {

void BuildPageControls(TForm1& form);
void BuildHoverLinks(TForm1& form);

// Pages made as they first come up (by their tab or by code), not with the window: the
// Conversion page, the Planets page's table, the World Clocks page, the Contacts page and the
// Catalog page. Makes `page` if it is one of them and not made yet.
void BuildLatePage(TForm1& form, int page);
// Every page left for its first show, made now.
void BuildLatePages(TForm1& form);
// The Catalog page's pictures as neighbours of their links, once the page is made.
void WireCatalogLinks(TForm1& form);

}  // namespace shell
