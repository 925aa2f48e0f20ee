#pragma once

#include "cipher/CellStore.h"

#include <QAbstractTableModel>

// The working grid's cells as a table model: the view shows columnCount() by rowCount() cells
// of a store that keeps every cell whatever the counts are.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    GridModel(int columnCount, int rowCount, QObject *parent = nullptr);

    const CellStore &store() const { return m_store; }

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setColumnCount(int count);
    void setRowCount(int count);

    QString cell(int column, int row) const { return m_store.cell(column, row); }
    void setCell(int column, int row, const QString &text);
    void emptyColumn(int column);

private:
    void changedColumn(int column, int firstRow, int lastRow);

    CellStore m_store;
};
