/*
 * Families and types live in two vectors, and an identifier is simply the index of its entry.
 * Registration appends an entry and unregistration blanks it in place, so an identifier already
 * handed out cannot come to mean something else. Lookups and conversions go through TypeInfo,
 * which turns an out-of-range or blanked index into an EConversionError. The overloads that build
 * a type themselves rely on the unique_ptr one to accept or refuse it, and turn its kNoConversion
 * into an exception.
 */
#include "tools/ConversionRegistry.h"

#include <cmath>

namespace tools {

namespace {

std::string Quoted(const QString& text) { return '"' + text.toStdString() + '"'; }

}  // namespace

TConvFamily TConversionRegistry::RegisterConversionFamily(const QString& description) {
  // Only registered families block a description. After "Length" (0) is unregistered, "length" can
  // be registered again and gets a new identifier, 1 if no other family was added.
  for (const Family& family : families_)
    if (family.registered && family.description.compare(description, Qt::CaseInsensitive) == 0)
      throw EConversionError("Conversion family " + Quoted(description) + " is already registered");
  families_.push_back({description});
  return static_cast<TConvFamily>(families_.size() - 1);
}

bool TConversionRegistry::IsFamily(TConvFamily family) const {
  return family >= 0 && family < static_cast<int>(families_.size()) && families_[family].registered;
}

TConvType TConversionRegistry::RegisterConversionType(std::unique_ptr<TConvTypeInfo> info) {
  if (!info || !IsFamily(info->ConvFamily())) return kNoConversion;
  // Descriptions need to differ only within one family, ignoring case; the null slots of
  // unregistered types are skipped.
  for (const auto& type : types_)
    if (type && type->ConvFamily() == info->ConvFamily() &&
        type->Description().compare(info->Description(), Qt::CaseInsensitive) == 0)
      return kNoConversion;
  // The size before the push is the index the type is about to occupy, so the identifier must be
  // set first.
  info->type_ = static_cast<TConvType>(types_.size());
  types_.push_back(std::move(info));
  return types_.back()->ConvType();
}

void TConversionRegistry::RaiseDuplicateType(TConvFamily family, const QString& description) const {
  // The family may itself be the reason for the refusal, so its description is read only after
  // IsFamily has accepted the index.
  const QString familyName = IsFamily(family) ? families_[family].description : QStringLiteral("an unknown family");
  throw EConversionError("Conversion type " + Quoted(description) + " cannot be registered in " +
                         Quoted(familyName));
}

TConvType TConversionRegistry::RegisterConversionType(TConvFamily family, const QString& description, double factor) {
  const TConvType type = RegisterConversionType(std::make_unique<TConvTypeFactor>(family, description, factor));
  if (type == kNoConversion) RaiseDuplicateType(family, description);
  return type;
}

TConvType TConversionRegistry::RegisterConversionType(TConvFamily family, const QString& description,
                                                      TConvTypeProcs::Routine toCommon,
                                                      TConvTypeProcs::Routine fromCommon) {
  const TConvType type = RegisterConversionType(
      std::make_unique<TConvTypeProcs>(family, description, std::move(toCommon), std::move(fromCommon)));
  if (type == kNoConversion) RaiseDuplicateType(family, description);
  return type;
}

void TConversionRegistry::UnregisterConversionFamily(TConvFamily family) {
  if (!IsFamily(family)) return;
  families_[family].registered = false;
  // The slots are emptied, not erased: erasing would shift later types away from their
  // identifiers. References obtained from TypeInfo for these types dangle from here on.
  for (auto& type : types_)
    if (type && type->ConvFamily() == family) type.reset();
}

std::vector<TConvFamily> TConversionRegistry::GetConvFamilies() const {
  std::vector<TConvFamily> families;
  for (TConvFamily f = 0; f < static_cast<int>(families_.size()); ++f)
    if (families_[f].registered) families.push_back(f);
  return families;
}

std::vector<TConvType> TConversionRegistry::GetConvTypes(TConvFamily family) const {
  std::vector<TConvType> types;
  for (const auto& type : types_)
    if (type && type->ConvFamily() == family) types.push_back(type->ConvType());
  return types;
}

QString TConversionRegistry::ConvFamilyToDescription(TConvFamily family) const {
  if (!IsFamily(family)) throw EConversionError("Unknown conversion family " + std::to_string(family));
  return families_[family].description;
}

const TConvTypeInfo& TConversionRegistry::TypeInfo(TConvType type) const {
  if (type < 0 || type >= static_cast<int>(types_.size()) || !types_[type])
    throw EConversionError("Unknown conversion type " + std::to_string(type));
  return *types_[type];
}

QString TConversionRegistry::ConvTypeToDescription(TConvType type) const { return TypeInfo(type).Description(); }

double TConversionRegistry::Convert(double value, TConvType from, TConvType to) const {
  const TConvTypeInfo& source = TypeInfo(from);
  const TConvTypeInfo& target = TypeInfo(to);
  if (source.ConvFamily() != target.ConvFamily())
    throw EConversionError("Incompatible conversion types " + Quoted(source.Description()) + " and " +
                           Quoted(target.Description()));
  // With metres as the common unit, 10 feet in inches is 10 x 0.3048 = 3.048, then 3.048 / 0.0254
  // = 120.
  const double result = target.FromCommon(source.ToCommon(value));
  // Catches overflow in either step, such as 1e308 times a factor of 1000, and also NaN.
  if (!std::isfinite(result)) throw EConversionError("The value is too large to convert");
  return result;
}

}  // namespace tools
