/*
 * Gives the makers of content and those who look it up one shared spelling of each path, so an
 * asset and its lookups move together when a path changes here. FContentBuilder derives the
 * object's name from the last part of the path and refuses to make anything outside "/Game/". In
 * the arrays that are indexed by colour or direction the order of entries is part of their
 * meaning.
 */
#pragma once

#include "CoreMinimal.h"

// Where the game's content lives: the package path of every asset, class and level that other
// content, the settings or tests find by path.
namespace GamePaths
{
	// Levels.
	inline constexpr const TCHAR* MainMenuMap = "/Game/Maps/MainMenu";
	// A package path, not an object path: ObjectPath turns it into "/Game/Maps/InGame.InGame".
	inline constexpr const TCHAR* InGameMap = "/Game/Maps/InGame";

	// Audio.
	inline constexpr const TCHAR* Music = "/Game/Audio/MS_GameMusic";
	inline constexpr const TCHAR* TransitionSound = "/Game/Audio/SFX_Transition";
	inline constexpr const TCHAR* ComboSound = "/Game/Audio/SFX_Combo";
	inline constexpr const TCHAR* ComboBreakSound = "/Game/Audio/SFX_ComboBreak";

	// Input.
	inline constexpr const TCHAR* MoveAction = "/Game/Input/IA_Move";
	// MakePlayerClass looks this and MoveAction up as UInputAction, so both must have been made by
	// then.
	inline constexpr const TCHAR* MaskAction = "/Game/Input/IA_Mask";
	inline constexpr const TCHAR* StartRunAction = "/Game/Input/IA_StartRun";
	inline constexpr const TCHAR* InGameMappingContext = "/Game/Input/IMC_InGame";
	inline constexpr const TCHAR* MainMenuMappingContext = "/Game/Input/IMC_MainMenu";

	// The display's hearts: a life held, a life lost.
	inline constexpr const TCHAR* HeartSprite = "/Game/UI/Heart";
	// The hearts here are separate from HeartMesh, the body of the pooled heart.
	inline constexpr const TCHAR* LostHeartSprite = "/Game/UI/HeartLost";

	// The player: its body, a mask per colour (Red, Yellow, Pink), its montages and sounds, the
	// overlay that shows it cannot be hurt.
	inline constexpr const TCHAR* PlayerMesh = "/Game/Characters/Player/SK_Player";
	// The index is the colour: entry 1 gets the yellow look in MakePlayerAssets. That function
	// loops over exactly three entries, so another colour needs a change there and in its table of
	// looks too. Entry 0 is also what both masks wear at the start.
	inline constexpr const TCHAR* MaskMeshes[] = {"/Game/Characters/Player/SK_Mask_Red", "/Game/Characters/Player/SK_Mask_Yellow",
		"/Game/Characters/Player/SK_Mask_Pink"};
	// MakePlayerAssets and MakePlayerClass both walk the whole array, so a path added here is
	// made, at 0.2 seconds, and listed on the player without further changes.
	inline constexpr const TCHAR* AttackMontages[] = {"/Game/Characters/Player/AM_Player_Attack_01",
		"/Game/Characters/Player/AM_Player_Attack_02", "/Game/Characters/Player/AM_Player_Attack_03"};
	// Entry 0 for a move to the lower lane index (the player's right), entry 1 for the higher.
	inline constexpr const TCHAR* DodgeMontages[] = {"/Game/Characters/Player/AM_Player_DodgeRight",
		"/Game/Characters/Player/AM_Player_DodgeLeft"};
	inline constexpr const TCHAR* MaskChangeSounds[] = {"/Game/Audio/Player/SFX_MaskChange_01", "/Game/Audio/Player/SFX_MaskChange_02"};
	// Walked as a whole like the attack montages, so the number of variants is free.
	inline constexpr const TCHAR* MoveSounds[] = {"/Game/Audio/Player/SFX_Move_01", "/Game/Audio/Player/SFX_Move_02"};
	// An array even for one sound, because MakeSounds and FindAll take a span of paths.
	inline constexpr const TCHAR* HitSounds[] = {"/Game/Audio/Player/SFX_PlayerHit"};
	inline constexpr const TCHAR* DeathSounds[] = {"/Game/Audio/Player/SFX_PlayerDeath"};
	inline constexpr const TCHAR* HealSounds[] = {"/Game/Audio/Player/SFX_Heal"};
	// Made before InvincibleMaterial, which takes it as its parent.
	inline constexpr const TCHAR* OverlayMaterial = "/Game/Materials/M_Overlay";
	// Must hold a UMaterialInstanceConstant, the type under which MakePlayerClass looks it up.
	inline constexpr const TCHAR* InvincibleMaterial = "/Game/Materials/MI_Invincible";

	// The pooled actors: an enemy per mask colour (Red, Yellow, Pink), the wall, the heart.
	inline constexpr const TCHAR* EnemyMeshes[] = {"/Game/Characters/Enemy/SK_Enemy_Red", "/Game/Characters/Enemy/SK_Enemy_Yellow",
		"/Game/Characters/Enemy/SK_Enemy_Pink"};
	// Made 0.2 seconds long, and the only entry of the enemy's AnimMoveMontages.
	inline constexpr const TCHAR* EnemyStepMontage = "/Game/Characters/Enemy/AM_Enemy_Step";
	// Its length, 0.4 seconds as made, also sets how long a killed enemy stays before DeathEnemy
	// is called, so a longer montage keeps it on the bridge longer.
	inline constexpr const TCHAR* EnemyHitMontage = "/Game/Characters/Enemy/AM_Enemy_Hit";
	inline constexpr const TCHAR* EnemyDeathSound = "/Game/Audio/SFX_EnemyDeath";
	// The wall and the heart are static meshes, while the enemy's are skeletal; a lookup under the
	// other type fails.
	inline constexpr const TCHAR* WallMesh = "/Game/Characters/Wall/SM_Wall";
	inline constexpr const TCHAR* HeartMesh = "/Game/Characters/Heart/SM_Heart";

	// Bridge meshes.
	inline constexpr const TCHAR* NormalSegmentMeshes[] = {"/Game/Meshes/Bridge/SM_Bridge_Normal_01", "/Game/Meshes/Bridge/SM_Bridge_Normal_02"};
	inline constexpr const TCHAR* PlankSegmentMeshes[] = {"/Game/Meshes/Bridge/SM_Bridge_Plank_01", "/Game/Meshes/Bridge/SM_Bridge_Plank_02"};
	inline constexpr const TCHAR* CitySegmentMeshes[] = {
		"/Game/Meshes/Bridge/SM_Bridge_City_01", "/Game/Meshes/Bridge/SM_Bridge_City_02", "/Game/Meshes/Bridge/SM_Bridge_City_03"};
	inline constexpr const TCHAR* CityOneWaySegmentMeshes[] = {"/Game/Meshes/Bridge/SM_Bridge_CityOneWay_01",
		"/Game/Meshes/Bridge/SM_Bridge_CityOneWay_02", "/Game/Meshes/Bridge/SM_Bridge_CityOneWay_03"};
	inline constexpr const TCHAR* PlankNormalTransitionMesh = "/Game/Meshes/Bridge/SM_Bridge_PlankNormal_Start";
	inline constexpr const TCHAR* NormalCityTransitionMesh = "/Game/Meshes/Bridge/SM_Bridge_NormalCity_Start";
	inline constexpr const TCHAR* CityCityOneWayTransitionMesh = "/Game/Meshes/Bridge/SM_Bridge_CityCityOneWay_Start";
	inline constexpr const TCHAR* CityPlankTransitionMesh = "/Game/Meshes/Bridge/SM_Bridge_CityPlank_Start";
	// One per biome, Normal to City_OneWay.
	inline constexpr const TCHAR* DecorMeshes[] = {"/Game/Meshes/Decor/SM_Decor_Normal", "/Game/Meshes/Decor/SM_Decor_Plank",
		"/Game/Meshes/Decor/SM_Decor_City", "/Game/Meshes/Decor/SM_Decor_CityOneWay"};

	// Framework classes.
	inline constexpr const TCHAR* MainMenuGameMode = "/Game/Blueprints/Framework/BP_GameMode_MM";
	// For a class the name gains "_C": ClassPath gives
	// "/Game/Blueprints/Framework/BP_GameMode_IG.BP_GameMode_IG_C". Such a path goes to FindClass,
	// as Find looks for the name without the suffix.
	inline constexpr const TCHAR* InGameGameMode = "/Game/Blueprints/Framework/BP_GameMode_IG";
	inline constexpr const TCHAR* MainMenuGameState = "/Game/Blueprints/Framework/BP_GameState_MM";
	inline constexpr const TCHAR* InGameGameState = "/Game/Blueprints/Framework/BP_GameState_IG";
	inline constexpr const TCHAR* MainMenuPlayerState = "/Game/Blueprints/Framework/BP_PlayerState_MM";
	inline constexpr const TCHAR* InGamePlayerState = "/Game/Blueprints/Framework/BP_PlayerState_IG";
	inline constexpr const TCHAR* MainMenuPlayerController = "/Game/Blueprints/Framework/BP_PlayerController_MainMenu";
	inline constexpr const TCHAR* InGamePlayerController = "/Game/Blueprints/Framework/BP_PlayerController_InGame";

	// Gameplay classes.
	inline constexpr const TCHAR* GameManager = "/Game/Blueprints/BP_GameManager";
	inline constexpr const TCHAR* WidgetInWorld = "/Game/Blueprints/BP_WidgetInWorld";
	inline constexpr const TCHAR* GameplayCamera = "/Game/Blueprints/BP_DynamicGameplayCamera";
	inline constexpr const TCHAR* MenuTitle = "/Game/Blueprints/UI/BP_MenuTitle";
	// Made after the pooled classes, because MakeSpawnerClass looks up the base and all three
	// kinds.
	inline constexpr const TCHAR* Spawner = "/Game/Blueprints/BP_SpawnerEnemy";
	inline constexpr const TCHAR* Player = "/Game/Blueprints/BP_Players";
	// The pooled actors' common base, and one class per kind.
	inline constexpr const TCHAR* PooledBase = "/Game/Blueprints/Pooled/BP_AIBase";
	// The spawner's EnemyTypes lists the enemy, the wall and the heart in this order, the same as
	// its three pools.
	inline constexpr const TCHAR* Enemy = "/Game/Blueprints/Pooled/BP_Enemy";
	inline constexpr const TCHAR* Wall = "/Game/Blueprints/Pooled/BP_Wall";
	// Like the wall, it adds only a mesh to the pooled base, and inherits DistanceMove from there.
	inline constexpr const TCHAR* Heart = "/Game/Blueprints/Pooled/BP_Heart";
	inline constexpr const TCHAR* MoveBridge = "/Game/Blueprints/Bridge/BP_MoveBridge";
	inline constexpr const TCHAR* BridgeSegment = "/Game/Blueprints/Bridge/BP_BridgeSegment";
	inline constexpr const TCHAR* BridgeDecor = "/Game/Blueprints/Bridge/BP_BridgeDecor";
}
