#pragma once
// A registry of conversion families (kinds of quantity) and their types (units). Every type
// converts a value to its family's common unit (ToCommon) and back (FromCommon); a
// conversion from type A to type B is B's FromCommon of A's ToCommon.
//
//   TConversionRegistry registry;
//   const TConvFamily length = registry.RegisterConversionFamily("Length");
//   const TConvType metre = registry.RegisterConversionType(length, "Metres", 1.0);
//   const TConvType foot = registry.RegisterConversionType(length, "Feet", 0.3048);
//   registry.Convert(10, foot, metre);  // 3.048
//
// Identifiers are never reused: an unregistered family and its types stay unknown.
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tools {

using TConvFamily = int;
using TConvType = int;
inline constexpr int kNoConversion = -1;

// Raised by the registry (an unknown type, types of two families, a refused registration)
// and by conversion routines that cannot give a value.
class EConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TConvTypeInfo {
 public:
  TConvTypeInfo(TConvFamily family, QString description) : family_(family), description_(std::move(description)) {}
  virtual ~TConvTypeInfo() = default;
  TConvTypeInfo(const TConvTypeInfo&) = delete;
  TConvTypeInfo& operator=(const TConvTypeInfo&) = delete;

  TConvType ConvType() const { return type_; }
  TConvFamily ConvFamily() const { return family_; }
  const QString& Description() const { return description_; }

  virtual double ToCommon(double value) const = 0;
  virtual double FromCommon(double value) const = 0;

 private:
  friend class TConversionRegistry;
  TConvType type_ = kNoConversion;
  TConvFamily family_;
  QString description_;
};

// A unit that is `factor` common units: ToCommon multiplies, FromCommon divides.
class TConvTypeFactor : public TConvTypeInfo {
 public:
  TConvTypeFactor(TConvFamily family, QString description, double factor)
      : TConvTypeInfo(family, std::move(description)), factor_(factor) {}
  double Factor() const { return factor_; }
  double ToCommon(double value) const override { return value * factor_; }
  double FromCommon(double value) const override { return value / factor_; }

 private:
  double factor_;
};

// A unit with a routine each way.
class TConvTypeProcs : public TConvTypeInfo {
 public:
  using Routine = std::function<double(double)>;
  TConvTypeProcs(TConvFamily family, QString description, Routine toCommon, Routine fromCommon)
      : TConvTypeInfo(family, std::move(description)), to_(std::move(toCommon)), from_(std::move(fromCommon)) {}
  double ToCommon(double value) const override { return to_(value); }
  double FromCommon(double value) const override { return from_(value); }

 private:
  Routine to_;
  Routine from_;
};

class TConversionRegistry {
 public:
  // A new family; raises EConversionError when a family of that description is registered.
  TConvFamily RegisterConversionFamily(const QString& description);
  // Takes the type into the registry and gives its identifier. The registry refuses a type
  // of an unknown family and one whose description its family already has: the type is
  // then freed and the answer is kNoConversion.
  TConvType RegisterConversionType(std::unique_ptr<TConvTypeInfo> info);
  // The same for a factor or routine type, raising EConversionError when refused.
  TConvType RegisterConversionType(TConvFamily family, const QString& description, double factor);
  TConvType RegisterConversionType(TConvFamily family, const QString& description, TConvTypeProcs::Routine toCommon,
                                   TConvTypeProcs::Routine fromCommon);
  // The family and all its types leave the registry; an unknown family is ignored.
  void UnregisterConversionFamily(TConvFamily family);

  // The registered families, and a family's types, in registration order.
  std::vector<TConvFamily> GetConvFamilies() const;
  std::vector<TConvType> GetConvTypes(TConvFamily family) const;
  bool IsFamily(TConvFamily family) const;
  // Descriptions; raise EConversionError for an unknown family or type.
  QString ConvFamilyToDescription(TConvFamily family) const;
  QString ConvTypeToDescription(TConvType type) const;
  const TConvTypeInfo& TypeInfo(TConvType type) const;

  // `value` in type `from` expressed in type `to`. Raises EConversionError for an unknown
  // type, for types of two families and for a result that is not a finite number (an
  // amount too large for its unit); a routine's own error passes through.
  double Convert(double value, TConvType from, TConvType to) const;

  // Raises EConversionError naming the type and its family, as a refused registration does.
  [[noreturn]] void RaiseDuplicateType(TConvFamily family, const QString& description) const;

 private:
  struct Family {
    QString description;
    bool registered = true;
  };
  std::vector<Family> families_;                       // by identifier
  std::vector<std::unique_ptr<TConvTypeInfo>> types_;  // by identifier; null once unregistered
};

}  // namespace tools
