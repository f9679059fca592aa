// The places where equipment is worn.
#pragma once

// Plain numbers, as they travel in messages and share a record's position with the bag's slots.
enum EquipSlot : int {
    kNoEquipSlot = -1,
    kClothSlot = 0,
    kWeaponSlot = 1,
    kNecklaceSlot = 2,
    kHelmetSlot = 3,
    kLeftArmringSlot = 4,
    kRightArmringSlot = 5,
    kLeftRingSlot = 6,
    kRightRingSlot = 7,
    kBeltSlot = 8,
    kSoulStoneSlot = 9,
    kMedalSlot = 10,
    kShoesSlot = 11,
    kSpecialWeaponSlot = 12,  // the first of the noble slots
    kWingSlot = 13,
    kFirstArtifactSlot = 18,
    kSecondArtifactSlot = 19,
    kEquipSlotCount = 20,
};
