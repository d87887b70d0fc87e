// What the swept volume and the trapped and geometric compression ratios share: the volume a
// piston sweeps in its bore, the travel or bore that sweeps a volume, and the ratio of the
// whole volume to the head volume. Lengths in mm, volumes in cc. The callers check their
// inputs; these only compute.
#pragma once

#include "motrel/extended.h"

namespace motrel::compression {

// pi/4, with the program's pi.
inline Extended quarterPi() { return Extended(storedPi) * 0.25; }

// pi/4 B^2 in mm^2, the bore's cross-section.
inline Extended boreArea(double B) { return quarterPi() * (Extended(B) * B); }

// The volume the piston sweeps over `travel` mm: pi/4 B^2 travel / 1000 cc.
inline Extended sweptVolume(double B, const Extended& travel) {
    return (boreArea(B) * travel) / 1000;
}

// The travel in mm over which the bore B sweeps `volume` cc: 1000 volume / (pi/4 B^2).
inline Extended travelFor(double B, const Extended& volume) {
    return (volume * 1000) / boreArea(B);
}

// The travel in mm that sweeps the volume V (R - 1), which a head volume V compresses R:1.
inline Extended travelFor(double B, double V, double R) {
    return travelFor(B, Extended(V) * (Extended(R) - 1));
}

// The bore in mm that sweeps V cc over the travel S mm: sqrt(1000 V / S / (pi/4)).
inline Extended boreFor(double S, double V) {
    return sqrt(((Extended(V) * 1000) / S) / quarterPi());
}

// (swept + V) / V.
inline Extended ratio(const Extended& swept, double V) { return (swept + V) / V; }

// The head volume that compresses swept + V at the ratio R: swept / (R - 1).
inline Extended headVolumeFor(const Extended& swept, double R) { return swept / (Extended(R) - 1); }

}  // namespace motrel::compression
