#include "GridModel.h"

GridModel::GridModel(int columnCount, int rowCount, QObject *parent)
    : QAbstractTableModel(parent), m_store(columnCount, rowCount) {}

int GridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_store.columnCount();
}

int GridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_store.rowCount();
}

QVariant GridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_store.cell(index.column(), index.row());
    case Qt::AccessibleTextRole: {
        const QString letter = m_store.cell(index.column(), index.row());
        return letter.isEmpty() ? tr("пусто") : letter;
    }
    case Qt::AccessibleDescriptionRole:
        return tr("%1, %2").arg(lineName(index.row(), Qt::Vertical),
                                lineName(index.column(), Qt::Horizontal));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case KeyPlaceRole: {
        const QString letter = m_store.cell(index.column(), index.row());
        if (isKeyColumn(index.column()) == isKeyRow(index.row()) || letter.size() != 1)
            return {};
        const qsizetype place = m_keyPlaces.indexOf(letter);
        return place < 0 ? QVariant() : QVariant(int(place) + 1);
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    return lineName(section, orientation);
}

void GridModel::setKeyPlaces(const QString &order) {
    if (order == m_keyPlaces)
        return;
    m_keyPlaces = order;
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {KeyPlaceRole});
}

bool GridModel::isKeyColumn(int column) const {
    return m_keyed && column == m_store.columnCount() - 1;
}

bool GridModel::isKeyRow(int row) const {
    return m_keyed && row == m_store.rowCount() - 1;
}

QString GridModel::lineName(int section, Qt::Orientation orientation) const {
    if (orientation == Qt::Horizontal)
        return isKeyColumn(section) ? tr("столбец ключа") : tr("столбец %1").arg(section + 1);
    return isKeyRow(section) ? tr("строка ключа") : tr("строка %1").arg(section + 1);
}

void GridModel::setColumnCount(int count) {
    m_keyed = false;
    const int old = m_store.columnCount();
    if (count > old) {
        beginInsertColumns(QModelIndex(), old, count - 1);
        m_store.setColumnCount(count);
        endInsertColumns();
    } else if (count < old) {
        beginRemoveColumns(QModelIndex(), count, old - 1);
        m_store.setColumnCount(count);
        endRemoveColumns();
    }
}

void GridModel::setRowCount(int count) {
    m_keyed = false;
    const int old = m_store.rowCount();
    if (count > old) {
        beginInsertRows(QModelIndex(), old, count - 1);
        m_store.setRowCount(count);
        endInsertRows();
    } else if (count < old) {
        beginRemoveRows(QModelIndex(), count, old - 1);
        m_store.setRowCount(count);
        endRemoveRows();
    }
}

void GridModel::setCell(int column, int row, const QString &text) {
    m_store.setCell(column, row, text);
    changedColumn(column, row, row);
}

void GridModel::emptyColumn(int column) {
    m_store.emptyColumn(column);
    changedColumn(column, 0, m_store.rowCount() - 1);
}

void GridModel::changedColumn(int column, int firstRow, int lastRow) {
    if (column >= m_store.columnCount() || firstRow >= m_store.rowCount())
        return;
    lastRow = std::min(lastRow, m_store.rowCount() - 1);
    emit dataChanged(index(firstRow, column), index(lastRow, column), {Qt::DisplayRole});
}
