#pragma once

#include "core/reports/ReportTextClusters.h"
#include "velmo_lib_export.h"

#include <QList>
#include <QPagedPaintDevice>
#include <QString>

#include <memory>

class QIODevice;
class ReportPdfEngine;

// A PDF writer as QPdfWriter, over Qt's own PDF engine, that notes the text
// clusters it draws whose glyphs do not name their letters
// (ReportTextClusters), so that the text layer can be given their text.
class VELMO_LIB_EXPORT ReportPdfWriter : public QPagedPaintDevice
{
public:
    // The device is written from where it stands; it must be open.
    explicit ReportPdfWriter(QIODevice* device);
    ~ReportPdfWriter() override;

    void setTitle(const QString& title);
    void setCreator(const QString& creator);
    void setResolution(int dotsPerInch);
    int resolution() const;
    bool newPage() override;

    // The clusters of the document drawn since painting began.
    QList<ReportTextClusters::Item> clusters() const;

protected:
    QPaintEngine* paintEngine() const override;
    int metric(PaintDeviceMetric metric) const override;

private:
    ReportPdfWriter(QIODevice* device, ReportPdfEngine* engine);

    std::unique_ptr<ReportPdfEngine> m_engine;
};
