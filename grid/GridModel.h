#pragma once

#include "cipher/CellStore.h"

#include <QAbstractTableModel>

// The working grid's cells as a table model: the view shows columnCount() by rowCount() cells
// of a store that keeps every cell whatever the counts are.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The place a key cell's line goes to in the pass, from 1, for a cell of the key's column or
    // row while the key's places are set; none for any other cell.
    static constexpr int KeyPlaceRole = Qt::UserRole + 1;

    GridModel(int columnCount, int rowCount, QObject *parent = nullptr);

    const CellStore &store() const { return m_store; }

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // A screen reader hears a cell as its letter or «пусто», described by its row and column;
    // the key's column and row are named as the key.
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Whether the last column and the last row hold a run's key; a change of either count says
    // they do not.
    void setKeyed(bool keyed) { m_keyed = keyed; }
    bool keyed() const { return m_keyed; }
    // The key's characters in the order of the places they send their lines to; empty to show
    // no places.
    void setKeyPlaces(const QString &order);

    void setColumnCount(int count);
    void setRowCount(int count);

    QString cell(int column, int row) const { return m_store.cell(column, row); }
    void setCell(int column, int row, const QString &text);
    void emptyColumn(int column);

private:
    void changedColumn(int column, int firstRow, int lastRow);

    bool isKeyColumn(int column) const;
    bool isKeyRow(int row) const;
    QString lineName(int section, Qt::Orientation orientation) const;

    CellStore m_store;
    bool m_keyed = false;
    QString m_keyPlaces;
};
