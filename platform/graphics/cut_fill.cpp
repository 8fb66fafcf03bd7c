/*
 * Fills paths and rectangles after looking at their bounds in device pixels: a shape near the
 * device goes to QPainter unchanged, one reaching far beyond it goes through FillCut.
 */
#include "platform/graphics/cut_fill.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace {

// How far beyond the device, in device sizes, a shape is filled uncut.
constexpr double kUncutReach = 4;

bool IsFinite(const QRectF& rect) {
  return std::isfinite(rect.left()) && std::isfinite(rect.top()) && std::isfinite(rect.width()) &&
         std::isfinite(rect.height());
}

// One pixel larger than the device on each side, which keeps the edges made by cutting out of the
// picture.
QRectF Visible(const QPaintDevice& device) {
  return QRectF(-1, -1, device.width() + 2, device.height() + 2);
}

// Whether bounds (device pixels) reach farther beyond the device than kUncutReach.
bool ReachesFar(const QPaintDevice& device, const QRectF& bounds) {
  const QRectF visible = Visible(device);
  // For a 798 x 598 device the margin is 4 * 800 = 3200, so x from -3201 to 3999 still counts as
  // near.
  const double margin = kUncutReach * std::max(visible.width(), visible.height());
  return !visible.adjusted(-margin, -margin, margin, margin).contains(bounds);
}

void FillCut(QPainter& painter, const QPainterPath& devicePath, const QBrush& brush) {
  const QPaintDevice& device = *painter.device();
  if (!IsFinite(devicePath.controlPointRect())) return;
  QPainterPath view;
  view.addRect(Visible(device));
  painter.save();
  // The path is already in device pixels; keeping the transform would apply it twice.
  painter.resetTransform();
  painter.fillPath(devicePath.intersected(view), brush);
  painter.restore();
}

}  // namespace

void FillPathCutToDevice(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
  const QPaintDevice* device = painter.device();
  if (!device) return;
  const QPainterPath devicePath = painter.combinedTransform().map(path);
  // The control points enclose the curves, so this box may overstate the reach but does not
  // understate it.
  if (ReachesFar(*device, devicePath.controlPointRect()))
    FillCut(painter, devicePath, brush);
  else
    painter.fillPath(path, brush);
}

void FillRectCutToDevice(QPainter& painter, const QRectF& rect, const QBrush& brush) {
  const QPaintDevice* device = painter.device();
  if (!device) return;
  const QTransform& m = painter.combinedTransform();
  if (!ReachesFar(*device, m.mapRect(rect))) {
    painter.fillRect(rect, brush);
    return;
  }
  QPainterPath path;
  path.addRect(rect);
  FillCut(painter, m.map(path), brush);
}
