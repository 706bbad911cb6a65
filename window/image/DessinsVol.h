#pragma once
// The run's picture and map painted as vectors on any painter (a page of a worksheet): the
// scene drawn again by the program's own drawing (globe, axes, launch point, the stored points
// of the trajectory, the initial velocity) in ink colours, the vectors and swept areas over it;
// the map of the ground track on white. Each fitted into its frame, its shape kept.
#include <QPainter>
#include <QRectF>

#include "Contexte.h"
#include "SuiviCarte.h"

namespace kestrune {

// The part of the drawing surface the picture shows, twips: the scene's drawing window with a
// margin, centred on the scene's centre (trajectories reach beyond the window).
QRectF champDeLImage(const Etat& e);
// Its width over its height.
constexpr double FORME_IMAGE = 15810.0 / 12120.0;

// The scene as it stands (the record and the view are kept as they were).
void peindreImageDuVol(QPainter& p, const QRectF& cadre, Contexte& k);

void peindreCarteDuVol(QPainter& p, const QRectF& cadre, const SuiviCarte& suivi);

}  // namespace kestrune
