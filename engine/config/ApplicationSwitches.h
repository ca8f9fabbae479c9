#pragma once

// Process-wide display switches the scripts set through the app module and the character,
// item and skill code reads. Main thread only.
struct SApplicationSwitches
{
    int hairColorEnable = 0;
    int armorSpecularEnable = 0;
    int weaponSpecularEnable = 1;
    int skillEffectUpgradeEnable = 0;
    int rideHorseEnable = 1;
    int twoHandedWeaponAttackSpeedDecrease = 0;
    double specularSpeed = 0.007;
    float testSpecularColor[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    int accumulationTime = 0;
    int visibleNotice = 1;
    int testServerFlag = 0;
    bool renderPerformanceTrace = false;
};

SApplicationSwitches& GetApplicationSwitches();
