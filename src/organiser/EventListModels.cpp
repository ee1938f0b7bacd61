/*
 * Serves two flat lists to their views from items held in memory. Refill and SetItems replace a
 * whole list inside a model reset, while later changes are reported with dataChanged. A tick made
 * in a view arrives through setData, which stores it with SetChecked and then calls
 * OnCheckChanged; code that calls SetChecked itself updates the view without that callback.
 */
#include "organiser/EventListModels.h"

#include <QColor>

#include "widgets/FittedText.h"

namespace organiser {

namespace {

// Red is the lowest byte and blue the third: 255 becomes (255, 0, 0).
QColor ColourOf(int colorRef) { return QColor(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF); }

}  // namespace

int TEventEditorListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(items_.size());
}

QVariant TEventEditorListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(items_.size())) return {};
  const TItem& item = items_[size_t(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return item.Text;
    case Qt::ForegroundRole:
      return ColourOf(item.Colour);
    case Qt::CheckStateRole:
      return item.Checked ? Qt::Checked : Qt::Unchecked;
    case ColourRole:
      return item.Colour;
    default:
      return {};
  }
}

Qt::ItemFlags TEventEditorListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

bool TEventEditorListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= int(items_.size())) return false;
  // A check state comes as a number; anything but Checked (2), partly checked included, unticks
  // the item.
  SetChecked(index.row(), value.toInt() == Qt::Checked);
  if (OnCheckChanged) OnCheckChanged(index.row());
  return true;
}

void TEventEditorListModel::Refill(const std::vector<TEventRec>& events) {
  // A reset makes the attached views drop their current item and selection, so a caller that wants
  // one must select again afterwards.
  beginResetModel();
  items_.clear();
  items_.reserve(events.size());
  for (const TEventRec& event : events)
    items_.push_back({event.Name, event.IsCalculated() ? kEventTextRed : kEventTextBlack, false});
  endResetModel();
}

void TEventEditorListModel::SetChecked(int row, bool checked) {
  if (row < 0 || row >= int(items_.size()) || items_[size_t(row)].Checked == checked) return;
  items_[size_t(row)].Checked = checked;
  const QModelIndex at = index(row);
  emit dataChanged(at, at, {Qt::CheckStateRole});
}

int TYearEventListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(items_.size());
}

QVariant TYearEventListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(items_.size())) return {};
  const TYearEvents::TItem& item = items_[size_t(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return item.Text;
    case Qt::ToolTipRole:
      return widgets::PlainToolTip(item.Text);
    case Qt::DecorationRole:
      // A category outside the array gives an item without a picture, as does having no array.
      if (pictures_ && item.Category >= 0 && item.Category < kEventCategoryCount)
        return (*pictures_)[size_t(item.Category)];
      return {};
    case CategoryRole:
      return item.Category;
    default:
      return {};
  }
}

void TYearEventListModel::SetItems(std::vector<TYearEvents::TItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

void TYearEventListModel::SetPictures(const std::array<QImage, kEventCategoryCount>* pictures) {
  // The array is not copied: it must live as long as the model points to it.
  pictures_ = pictures;
  if (!items_.empty()) emit dataChanged(index(0), index(int(items_.size()) - 1), {Qt::DecorationRole});
}

}  // namespace organiser
