#pragma once

#include "shared/tables/TableModel.h"

// The acquisitions of the selected case.
class AcquisitionTableModel : public TableModel
{
public:
    AcquisitionTableModel();
    QString GetData(const int& column, QObject* row) const override;
    // The integrity mark ends the name.
    QString GetMark(const int& column, QObject* row) const override;
    // The size column by the archives' bytes, whatever unit each is shown in.
    void sort(int column) override;
};

// The evidence of the selected acquisition.
class EvidenceTableModel : public TableModel
{
public:
    EvidenceTableModel();
    QString GetData(const int& column, QObject* row) const override;
    // The integrity mark ends the type.
    QString GetMark(const int& column, QObject* row) const override;
};
