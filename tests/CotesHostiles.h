#pragma once
// Small netCDF-4 files that claim to be the binned coastline file: every variable the reader
// looks for, declared with the lengths given, compressed and never written (a few kilobytes on
// the disk whatever they declare). For the tests and the benchmark of the coastline reader.
#include <netcdf.h>

#include <cstddef>
#include <string>

namespace kestrune::test {

struct FormeCotes {
    std::size_t bins, segments, points;
    int nbLon = 18, nbLat = 9, minutes = 1200;  // the crude file's grid of 20° bins
};

// true when written.
inline bool ecrireCotesHostiles(const std::string& chemin, const FormeCotes& forme) {
    int nc = 0;
    if (nc_create(chemin.c_str(), NC_NETCDF4 | NC_CLOBBER, &nc) != NC_NOERR) return false;
    auto dimension = [&](const char* nom, std::size_t n) {
        int d = 0;
        nc_def_dim(nc, nom, n, &d);
        return d;
    };
    int scalaire = dimension("Dimension_of_scalar", 1);
    int bins = dimension("Dimension_of_bin_arrays", forme.bins);
    int segments = dimension("Dimension_of_segment_arrays", forme.segments);
    int points = dimension("Dimension_of_point_arrays", forme.points);
    auto variable = [&](const char* nom, nc_type type, int dim) {
        int v = 0;
        nc_def_var(nc, nom, type, 1, &dim, &v);
        if (dim != scalaire) nc_def_var_deflate(nc, v, 0, 1, 9);
        return v;
    };
    int taille = variable("Bin_size_in_minutes", NC_INT, scalaire);
    int nbLon = variable("N_bins_in_360_longitude_range", NC_INT, scalaire);
    int nbLat = variable("N_bins_in_180_degree_latitude_range", NC_INT, scalaire);
    for (const char* nom : {"Id_of_first_segment_in_a_bin", "N_segments_in_a_bin"})
        variable(nom, NC_INT, bins);
    for (const char* nom : {"Embedded_npts_levels_exit_entry_for_a_segment",
                            "Id_of_first_point_in_a_segment", "Id_of_GSHHS_ID"})
        variable(nom, NC_INT, segments);
    for (const char* nom : {"Relative_longitude_from_SW_corner_of_bin",
                            "Relative_latitude_from_SW_corner_of_bin"})
        variable(nom, NC_SHORT, points);
    bool ok = nc_enddef(nc) == NC_NOERR && nc_put_var_int(nc, taille, &forme.minutes) == NC_NOERR &&
              nc_put_var_int(nc, nbLon, &forme.nbLon) == NC_NOERR &&
              nc_put_var_int(nc, nbLat, &forme.nbLat) == NC_NOERR;
    return nc_close(nc) == NC_NOERR && ok;
}

}  // namespace kestrune::test
