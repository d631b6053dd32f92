#ifndef ORVCATEGORYEXTERNALIDS_H
#define ORVCATEGORYEXTERNALIDS_H

// The operator's ids of the catalogue screens' categories: action strings
// and banners address a category by them ("OpenCategory?vodCategoryEId=").
namespace Orv {

inline constexpr char AllMoviesExternalId[] = "ALL_MOVIES";
inline constexpr char NewMoviesExternalId[] = "NEW_MOVIES";
inline constexpr char ExpectedMoviesExternalId[] = "EXPECTED_MOVIES";
inline constexpr char SerialsExternalId[] = "SERIALS";
// The roulette genre has a screen of its own.
inline constexpr char MovieRouletteExternalId[] = "MOVIEROULETTE";

} // namespace Orv

#endif // ORVCATEGORYEXTERNALIDS_H
