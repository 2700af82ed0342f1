// The scene unit: model, objects, materials and the 3DS reader behind T3DModel::LoadFromFile.
#pragma once

#include "GlConstants.h"
#include "LoadServices.h"
#include "Reader3DS.h"
#include "T3DModel.h"
#include "T3DObject.h"
#include "TChunk.h"
#include "TMaterial.h"
#include "Values.h"
