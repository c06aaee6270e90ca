// The figures of the five character pictures and of the icon.
#include "resources/Pictures.h"

namespace {

constexpr Span Trail[] = {{4, 13, 4, 13}};

constexpr Span Fruit[] = {
    {4, 5, 8, 9}, // stem
    {6, 6, 5, 12}, {7, 11, 4, 13}, {12, 12, 5, 12}, {13, 13, 6, 11},
};

constexpr Span FirTree[] = {
    {4, 4, 8, 9},  {5, 5, 7, 10},   {6, 6, 6, 11},   {7, 7, 5, 12},  {8, 8, 4, 13},
    {9, 9, 6, 11}, {10, 10, 5, 12}, {11, 11, 4, 13}, {12, 13, 8, 9}, // trunk
};

constexpr Span Figure[] = {
    {7, 8, 6, 7},   // left ear
    {7, 8, 10, 11}, // right ear
    {9, 12, 6, 11}, // body
};

// Icon units; spans give rows then columns like the pictures.
constexpr Span IconFloor[] = {{1, 14, 1, 14}};
constexpr Span IconV[] = {{6, 8, 3, 3}, {6, 8, 5, 5}, {9, 9, 4, 4}};
constexpr Span IconO[] = {{6, 6, 7, 9}, {9, 9, 7, 9}, {7, 8, 7, 7}, {7, 8, 9, 9}};
constexpr Span IconAvatar[] = {{7, 7, 11, 11}, {7, 7, 13, 13}, {8, 9, 11, 13}};

} // namespace

const std::array<PictureDesign, PictureCount> CharacterPictures{{
    {FloorColour, {}},
    {PinkColour, Trail},
    {AmberColour, Fruit},
    {GreenColour, FirTree},
    {PinkColour, Figure},
}};

const std::array<IconPart, 4> IconDesign{{
    {FloorColour, IconFloor},
    {AmberColour, IconV},
    {AmberColour, IconO},
    {PinkColour, IconAvatar},
}};
