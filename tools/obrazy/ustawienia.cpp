// The settings dialog's diagram: the same scene as the result diagram, with the letters of the
// three inputs and without the ground distances. The dialog shows only its top-left 425 x 201,
// so the scene is laid out to end inside that part.

#include "tools/obrazy/obrazy.h"
#include "tools/obrazy/rysowanie.h"
#include "tools/obrazy/scena.h"

#include <QPainter>

namespace {

const scena::TGeometria GeometriaUstawien{.ziemia = 165,
                                  .zasilanie = {62, 23},
                                  .wewnetrznaX = 144,
                                  .osX = 269,
                                  .zewnetrznaX = 416,
                                  .koniecOdniesienia = 403,
                                  .koniecZiemi = 424};

QImage DiagramUstawien(int skala)
{
    QImage obraz = Plotno({450, 254}, skala);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    scena::RysujZiemie(p, GeometriaUstawien);
    scena::RysujMaszt(p, GeometriaUstawien);
    scena::RysujPanel(p);
    scena::RysujOdniesienie(p, GeometriaUstawien);
    scena::RysujWiazke(p, GeometriaUstawien);
    scena::RysujLukiKatow(p, GeometriaUstawien);
    scena::RysujWysokosc(p, GeometriaUstawien);
    scena::RysujLitery(p, GeometriaUstawien);
    p.end();
    return Do256Kolorow(obraz, scena::KoloryPlaskie());
}

}   // namespace

std::vector<TObraz> ObrazyUstawien(int skala)
{
    return {{QStringLiteral("diagram_ustawien.bmp"), DiagramUstawien(skala)}};
}
