/*
 * Holds the literal names behind every tech list: eight single techs per character, three dual
 * techs per pair and ten triple techs with their check-box names. The catalogue reads these tables
 * only by position, so an entry's place is its meaning: row n of a list shows entry n-1, after the
 * "0 - No Tech" row. Each array's size is its list's row count less that first row, so a table
 * with too many entries does not compile. The texts stay plain char strings here and become
 * QStrings through QString::fromLatin1 when the lists are built.
 */
#include "catalogue/TechNames.h"

namespace catalogue::detail {

// The outer index is the character index of characterNames(), and the inner order is tech order.
// starred only adds the "*" that the single-tech list shows, as in Velka's fourth row "4 - Mending
// Dew*". No entry of Kesh's or Tova's is starred, and every entry of Wendar's is.
const std::array<std::array<SingleTechName, singleTechRowCount - 1>, characterCount>
    singleTechNames{{
        // Dariel: sword strokes and storm spells
        {{{"Gale Turn", false},
          {"Rising Edge", false},
          {"Sparkfall", true},
          {"Circle Reave", false},
          {"Rekindle", true},
          {"Stormcrest", true},
          {"Sevenfold Cut", false},
          {"Dawnburst", true}}},
        // Velka: arrows, frost and healing
        {{{"Keen Glance", false},
          {"Taunting Shot", false},
          {"Frost Needle", true},
          {"Mending Dew", true},
          {"Swiftwind", true},
          {"Rime Blossom", true},
          {"Deep Mending", true},
          {"Dawnreturn", true}}},
        // Ostra: gadgets, bombs and fire
        {{{"Flare Lob", false},
          {"Drowse Ray", false},
          {"Cinder Spark", true},
          {"Tar Flask", false},
          {"Brass Ward", true},
          {"Cinder Storm", true},
          {"Boom Crate", false},
          {"Kiln Heart", true}}},
        // Kesh: machine strikes and repairs
        {{{"Piston Jab", false},
          {"Mend Pulse", false},
          {"Gyro Sweep", false},
          {"Ram Engine", false},
          {"Repair Wave", false},
          {"Rivet Volley", false},
          {"Fault Stomp", false},
          {"Coil Surge", false}}},
        // Pim: blade work and water spells
        {{{"Lap Mend", false},
          {"Marsh Cut", false},
          {"Brook Lance", true},
          {"Balm Drizzle", true},
          {"Lily Vault", false},
          {"Torrent Ring", true},
          {"Fen Mending", true},
          {"Heron Dive", false}}},
        // Tova: kicks, throws and charms
        {{{"Coy Wink", false},
          {"Tumble Kick", false},
          {"Lynx Spring", false},
          {"Scree Hurl", false},
          {"Wily Charm", false},
          {"Cyclone Heel", false},
          {"Mammoth Stomp", false},
          {"Hunt Flurry", false}}},
        // Wendar: dark spells only
        {{{"Dusk Bolt", true},
          {"Rime Lance", true},
          {"Ember Gale", true},
          {"Pale Shard", true},
          {"Null Ward", true},
          {"Gloam Mist", true},
          {"Hollow Maw", true},
          {"Umbral Tide", true}}},
    }};

// Row p belongs to techPairs()[p], so reordering only one of the two tables puts names on the
// wrong pair's list; the remark after each row names that row's pair.
const std::array<std::array<const char *, dualTechRowCount - 1>, techPairCount> dualTechNames{{
    {"Rime Cross", "Aurora Mend", "Glacier Edge"},      // darielVelka
    {"Cinder Whirl", "Ember Cleave", "Flare Crossing"}, // darielOstra
    {"Rivet Spark", "Gear Storm", "Bolt Tempest"},      // darielKesh
    {"Brook Cross", "Twin Reave", "Tidecleave"},        // darielPim
    {"Hurl Strike", "Leap Edge", "Thunder Leap"},       // darielTova
    {"Fog Volley", "Thaw Ward", "Kiln Frost"},          // velkaOstra
    {"Cold Pulse", "Mending Core", "Rime Rivet"},       // velkaKesh
    {"Dew Cascade", "Glacial Mend", "Twin Rain"},       // velkaPim
    {"Frost Spring", "Rime Hurl", "Hearth Mend"},       // velkaTova
    {"Boiler Burst", "Forge Beam", "Smelter Core"},     // ostraKesh
    {"Ember Toss", "Kiln Stomp", "Cinder Leap"},        // ostraTova
    {"Bog Piston", "Rust Tide", "Marsh Engine"},        // keshPim
    {"Hurl Engine", "Quake Duo", "Piston Leap"},        // keshTova
    {"Puddle Stomp", "Reed Tumble", "Leaping Tide"},    // pimTova
    {"Steam Brook", "Scald Lance", "Kettle Storm"},     // pimOstra
}};

// The order follows the triple-tech flags in the state file, not the alphabet. tripleTechs()
// copies control as it stands and turns each label into a QString at the same index.
const std::array<TripleTechName, tripleTechCount> tripleTechNames{{
    {"chkDF", "Threefold Dawn"},
    {"chkL", "Kindred Ward"},
    {"chkAI", "Spark Cascade"},
    {"chkFK", "Harrow Kick"},
    {"chkFZ", "Kiln Circle"},
    {"chkDS", "Tempest Trine"},
    {"chkGK", "Volley Kick"},
    {"chkTR", "Trine Rush"},
    {"chkT", "Gale Spiral"},
    {"chk3D", "Tri Plunge"},
}};

} // namespace catalogue::detail
