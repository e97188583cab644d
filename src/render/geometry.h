// Points, rotations, angles and distances in world millimetres (y upwards);
// angles are radians unless a name says degrees.
#pragma once

namespace renvola {

struct WorldPoint {
  double X = 0, Y = 0;
};

// x and y of (x, y) turned about (cx, cy) by the angle.
double RotX(double x, double y, double cx, double cy, double angle);
double RotY(double x, double y, double cx, double cy, double angle);
WorldPoint RotPoint(double x, double y, double cx, double cy, double angle);
WorldPoint RotPointDeg(double x, double y, double cx, double cy, double degrees);

// Direction of the vector in [0, 2π); 0 for a vector shorter than 1e-14 in both parts.
double VecAngle(double dx, double dy);

double Dist2P(double x1, double y1, double x2, double y2);

// True when both coordinates agree within 1e-12.
bool SamePoint(double x1, double y1, double x2, double y2);

// True when (x, y) lies inside the polygon of the first n points by the
// alternate (even-odd) rule, the rule solids are filled by.
bool PointInPolygon(const WorldPoint* pts, int n, double x, double y);

// The point at parameter angle t of the ellipse with centre (cx, cy), radius r
// along its own x axis and r·h across, tilted by tilt.
WorldPoint EllipsePoint(double cx, double cy, double r, double h, double tilt, double t);

// The point where the tangents at the two ends of an elliptical arc meet.
// The ellipse has centre (cx, cy), radius r along its own x axis and r·h across,
// and is tilted by tilt; the arc runs from start over sweep (parameter angles).
// When the two tangents are parallel the centre is returned.
WorldPoint ArcEndTangentPoint(double cx, double cy, double r, double h, double start, double sweep, double tilt);

}  // namespace renvola
