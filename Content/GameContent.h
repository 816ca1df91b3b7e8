#pragma once

class FContentBuilder;

// The groups of the game's content, made in this order when "/Game/" is mounted: the assets, then
// the classes that name them, then the levels that place the classes.
void MakeAudioAssets(FContentBuilder& Content);
void MakeInputAssets(FContentBuilder& Content);
void MakeBridgeMeshes(FContentBuilder& Content);
void MakeDisplayAssets(FContentBuilder& Content);
void MakePlayerAssets(FContentBuilder& Content);
void MakePooledAssets(FContentBuilder& Content);
void MakeFrameworkClasses(FContentBuilder& Content);
void MakeGameManagerClass(FContentBuilder& Content);
void MakeBridgeClasses(FContentBuilder& Content);
void MakeDisplayClass(FContentBuilder& Content);
void MakeCameraClass(FContentBuilder& Content);
void MakePlayerClass(FContentBuilder& Content);
void MakePooledClasses(FContentBuilder& Content);
void MakeSpawnerClass(FContentBuilder& Content);
void MakeMenuTitleClass(FContentBuilder& Content);
void MakeMainMenuMap(FContentBuilder& Content);
void MakeInGameMap(FContentBuilder& Content);
