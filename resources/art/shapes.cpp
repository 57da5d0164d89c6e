/*
 * Builds small icon outlines as QPainterPaths in their own unit coordinates, most from ellipses,
 * rectangles and drawn subpaths joined with united() and then simplified into one outline.
 * PlaylistShape reuses NoteShape, scaled and shifted, beside three bars. DiscShape and PlayShape
 * fill odd-even, so a nested circle cuts a hole, and in PlayShape the triangle inside the ring is
 * filled again.
 */
#include <QPainterPath>
#include <QTransform>

#include "resources/art/art.h"

namespace art {

namespace {

QPainterPath Ellipse(double cx, double cy, double rx, double ry, double degrees) {
  QPainterPath e;
  e.addEllipse(QPointF(0, 0), rx, ry);
  // Translate then rotate on the transform means points are rotated about the origin, the
  // ellipse's centre, before moving to (cx, cy).
  QTransform t;
  t.translate(cx, cy);
  t.rotate(degrees);
  return t.map(e);
}

QPainterPath Rect(double x, double y, double w, double h) {
  QPainterPath r;
  r.addRect(x, y, w, h);
  return r;
}

}  // namespace

QPainterPath NoteShape() {
  QPainterPath p = Ellipse(6, 21, 6, 4.4, -25);
  p = p.united(Rect(9.6, 2, 2.6, 19));
  QPainterPath flag;
  flag.moveTo(9.6, 1);
  flag.cubicTo(12, 6, 19, 7, 17, 15);
  flag.cubicTo(16.5, 11, 14, 9, 12.2, 9);
  flag.lineTo(12.2, 2);
  flag.closeSubpath();
  return p.united(flag).simplified();
}

QPainterPath TwoNotesShape() {
  QPainterPath p = Ellipse(6.5, 24, 6.5, 4.8, -22);
  p = p.united(Ellipse(22.5, 21, 6.5, 4.8, -22));
  p = p.united(Rect(10.3, 5, 2.8, 19));
  p = p.united(Rect(26.2, 2, 2.8, 19));
  QPainterPath beam;
  beam.moveTo(10.3, 4);
  beam.lineTo(29, 0);
  beam.lineTo(29, 5.5);
  beam.lineTo(10.3, 9.5);
  beam.closeSubpath();
  return p.united(beam).simplified();
}

QPainterPath DiscShape() {
  QPainterPath p;
  p.setFillRule(Qt::OddEvenFill);
  p.addEllipse(QPointF(10, 10), 10, 10);
  p.addEllipse(QPointF(10, 10), 2.6, 2.6);
  return p;
}

QPainterPath PersonShape() {
  QPainterPath head;
  head.addEllipse(QPointF(8, 5.2), 4.6, 5.2);
  QPainterPath body;
  body.moveTo(0, 22);
  body.lineTo(0, 18);
  body.cubicTo(0, 13, 3.5, 11.5, 8, 11.5);
  body.cubicTo(12.5, 11.5, 16, 13, 16, 18);
  body.lineTo(16, 22);
  body.closeSubpath();
  return head.united(body).simplified();
}

QPainterPath PlayShape() {
  QPainterPath p;
  p.setFillRule(Qt::OddEvenFill);
  p.addEllipse(QPointF(10, 10), 10, 10);
  p.addEllipse(QPointF(10, 10), 8.2, 8.2);
  QPainterPath tri;
  tri.moveTo(7.6, 5.2);
  tri.lineTo(15.2, 10);
  tri.lineTo(7.6, 14.8);
  tri.closeSubpath();
  p.addPath(tri);
  return p;
}

QPainterPath PlaylistShape() {
  QPainterPath p;
  p.addRect(0, 2, 13, 2.6);
  p.addRect(0, 8, 13, 2.6);
  p.addRect(0, 14, 9, 2.6);
  // Points are scaled first and then moved, so the note's origin lands at (11, 3) at 0.55 by 0.7
  // of its size.
  QPainterPath note = QTransform::fromTranslate(11, 3).scale(0.55, 0.7).map(NoteShape());
  p.addPath(note);
  return p.simplified();
}

}  // namespace art
