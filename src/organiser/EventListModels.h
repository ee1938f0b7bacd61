#pragma once
// The two lists the scheme's reader fills, as item models: the event editor's check list of
// every stored event, and the list of the year's events with their category pictures.
#include <QAbstractListModel>
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "organiser/EventYear.h"

namespace organiser {

// Item colours as the lists keep them (0x00BBGGRR): calculated events are listed in red.
inline constexpr int kEventTextBlack = 0;
inline constexpr int kEventTextRed = 255;

// The event editor's list: one item per stored event in file order, the stored name in red
// for a calculated event and black otherwise, checked while the event is active.
class TEventEditorListModel : public QAbstractListModel {
 public:
  // The item's colour value (an int, 0x00BBGGRR).
  static constexpr int ColourRole = Qt::UserRole + 1;

  struct TItem {
    QString Text;
    int Colour = kEventTextBlack;
    bool Checked = false;
  };

  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  const std::vector<TItem>& Items() const { return items_; }
  // One item per event, unchecked (the reader ticks the active ones).
  void Refill(const std::vector<TEventRec>& events);
  // Ticks an item; rows the list does not have are passed over.
  void SetChecked(int row, bool checked);
  // Called after the user ticked or unticked item `row` in a view.
  std::function<void(int row)> OnCheckChanged;

 private:
  std::vector<TItem> items_;
};

// The list of the year's events: "Name: Tue 13 Feb, 2024" with the category's picture.
class TYearEventListModel : public QAbstractListModel {
 public:
  static constexpr int CategoryRole = Qt::UserRole + 1;

  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  const std::vector<TYearEvents::TItem>& Items() const { return items_; }
  void SetItems(std::vector<TYearEvents::TItem> items);
  // The category pictures (by category 0 to 19); none: the items have no picture.
  void SetPictures(const std::array<QImage, kEventCategoryCount>* pictures);

 private:
  std::vector<TYearEvents::TItem> items_;
  const std::array<QImage, kEventCategoryCount>* pictures_ = nullptr;
};

}  // namespace organiser
