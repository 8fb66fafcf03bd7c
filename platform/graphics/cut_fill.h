// Fills of shapes that may reach far beyond the painter's device. Qt's raster
// engine fills a turned shape in time growing with its size, seconds for one
// that is thousands of device sizes large; such a shape is cut to the device
// first, so that its cost is bounded by its curves and the device's size.
// Shapes of ordinary sizes are filled by Qt as they are.
#pragma once

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

// Path in painter coordinates.
void FillPathCutToDevice(QPainter& painter, const QPainterPath& path, const QBrush& brush);
void FillRectCutToDevice(QPainter& painter, const QRectF& rect, const QBrush& brush);
