#pragma once
// Events and schemes, On This Day, the diary, quotations and the address book.
class TForm1;

class OrganiserPart {
 protected:
  OrganiserPart() = default;
  void BuildOrganiserPart() {}
  TForm1& Form();
};
