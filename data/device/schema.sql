-- The device database: panel models, their finishes, buttons and colours.
-- Yes/No columns hold -1 for yes and 0 for no. Saved queries are views; a saved
-- query with a parameter exposes a column of the parameter's name to filter on.

CREATE TABLE "Dovizero Definitions" (
  "Panel_Name" TEXT PRIMARY KEY,
  "New_Panel_Name" TEXT,
  "ClassID" INTEGER,
  "CombinableSpacesAllowed" TEXT,
  "AllowedCombinableButtons" TEXT,
  "AllowedEngravableText" TEXT,
  "Panel ID" INTEGER,
  "Release" INTEGER DEFAULT 0,
  "IsDiscontinued" INTEGER DEFAULT 0,
  "IsEngravable" INTEGER DEFAULT -1,
  "BezelFinishGroupId" INTEGER,
  "Description" TEXT,
  "PanelWidth" INTEGER,
  "PanelHeight" INTEGER,
  "MinCodeVersion" INTEGER DEFAULT 0,
  "HasGroupTitle" INTEGER DEFAULT 0,
  "HasPanelLayout" INTEGER DEFAULT 0,
  "IsReadOnly" INTEGER DEFAULT 0,
  "TemplateName" TEXT,
  "IsProgrammableOnly" INTEGER DEFAULT 0,
  "CanExcludeAreas" INTEGER DEFAULT 0,
  "HasIndividualPhysicalButtons" INTEGER DEFAULT -1
);

-- The older, narrower view of the definitions.
CREATE VIEW "Panel Definitions" AS
  SELECT "Panel_Name", "BezelFinishGroupId", "PanelWidth", "PanelHeight", "Description", "IsEngravable"
  FROM "Dovizero Definitions";

CREATE VIEW "GetEngravablePanels" AS
  SELECT "Panel_Name", "Description", "BezelFinishGroupId", "PanelWidth", "PanelHeight",
         NULL AS "BezelImageFileName", NULL AS "BezelPrintImageFileName", "ClassID",
         "CombinableSpacesAllowed", "AllowedCombinableButtons", "AllowedEngravableText",
         "HasGroupTitle", "HasPanelLayout", "IsReadOnly", "TemplateName",
         -("IsEngravable" <> 0) AS "IsEngravableParam"
  FROM "Dovizero Definitions"
  ORDER BY "Panel_Name";

CREATE TABLE "BezelFinishes" (
  "BezelFinishName" TEXT,
  "New BezelFinishName" TEXT,
  "BezelImageFileName" TEXT,
  "BezelPrintImageFileName" TEXT,
  "IsRelease" INTEGER DEFAULT -1,
  "BezelFinishId" INTEGER PRIMARY KEY,
  "ModelId" TEXT,
  "New ModelId" TEXT,
  "BezelFinishGroupId" INTEGER,
  "InlayColorGroupId" INTEGER DEFAULT 0,
  "BezelTextColorGroupId" INTEGER DEFAULT 0,
  "ButtonCapColorGroupId" INTEGER DEFAULT 0,
  "TextCapColorGroupId" INTEGER DEFAULT 0,
  "ButtonGroupId" INTEGER,
  "IsDefault" INTEGER DEFAULT 0,
  "NumButtons" INTEGER,
  "BezelColorId" INTEGER,
  "InlayColorId" INTEGER DEFAULT 0,
  "CapColorId" INTEGER,
  "TextColorId" INTEGER,
  "PrintTextColorId" INTEGER,
  "AreaColorId" INTEGER,
  "Display Description" TEXT,
  "IsEngraveLabel" INTEGER DEFAULT 0,
  "IsSideway" INTEGER DEFAULT 0,
  "IsEngraveOnBezelOnly" INTEGER DEFAULT 0,
  "IsPaperCut" INTEGER DEFAULT 0,
  "IsDiscontinued" INTEGER DEFAULT 0
);

CREATE TABLE "Buttons" (
  "ButtonId" INTEGER NOT NULL,
  "ButtonGroupId" INTEGER NOT NULL,
  "PanelButtonNumber" INTEGER,
  "TabOrder" INTEGER,
  "ButtonLayoutOrder" REAL DEFAULT -1,
  "XTopLeft" INTEGER,
  "YTopLeft" INTEGER,
  "XBottomRight" INTEGER,
  "YBottomRight" INTEGER,
  "IsButton" INTEGER DEFAULT -1,
  "CapLeft" INTEGER DEFAULT 0,
  "CapTop" INTEGER DEFAULT 0,
  "CapRight" INTEGER DEFAULT 0,
  "CapBottom" INTEGER DEFAULT 0,
  "MaxTextLines" INTEGER DEFAULT 2,
  "CutPathLeft" INTEGER DEFAULT 0,
  "CutPathTop" INTEGER DEFAULT 0,
  "CutPathRight" INTEGER DEFAULT 0,
  "CutPathBottom" INTEGER DEFAULT 0,
  "MaxTextLengthPerLine" INTEGER DEFAULT 12,
  "ComboId" INTEGER DEFAULT 0,
  "TopLeftComboId" INTEGER DEFAULT 0,
  "ButtonNameInReport" TEXT,
  "InitiallyVisible" INTEGER DEFAULT -1,
  "CanVisibilityChange" INTEGER DEFAULT 0,
  "HasLED" INTEGER DEFAULT 0,
  "CanChooseLED" INTEGER DEFAULT 0,
  "TransparentBackground" INTEGER DEFAULT 0,
  "IsEnlarged" INTEGER DEFAULT 0,
  "IsEnlargable" INTEGER DEFAULT 0,
  "EnlargeTo" INTEGER DEFAULT 0,
  "IsOriginalLF" INTEGER DEFAULT -1,
  "IsObsolete" INTEGER DEFAULT 0,
  "FontHeightMM" REAL DEFAULT 0,
  "LineSpacingIN" REAL DEFAULT 0,
  "ArialFontHeightMM" REAL DEFAULT 0,
  "TalvorinFontHeightMM" REAL DEFAULT 0,
  "LineHeightIN" REAL DEFAULT 0,
  "CombineGroupId" INTEGER DEFAULT -1,
  "JustificationHorz" INTEGER DEFAULT 1,
  "JustificationVert" INTEGER DEFAULT 4,
  "DefaultFontOne" TEXT,
  "DefaultFieldOne" TEXT,
  "DefaultFontTwo" TEXT,
  "DefaultFieldTwo" TEXT,
  "IsSpacer" INTEGER DEFAULT 0,
  "ButtonType" INTEGER DEFAULT 0,
  "ShinglePos" INTEGER DEFAULT 1,
  -- A button id tells the kind of area (above 450 a text area), so each button group
  -- numbers its own areas: the id is unique within its group only.
  PRIMARY KEY ("ButtonGroupId", "ButtonId")
);

CREATE VIEW "qryButtons" AS
  SELECT "ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "ButtonLayoutOrder",
         "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight", "EnlargeTo",
         "IsEnlarged", "IsEnlargable", "InitiallyVisible", "CanVisibilityChange", "HasLED",
         "CanChooseLED", "TransparentBackground", "IsButton", "IsObsolete", "IsOriginalLF",
         "MaxTextLengthPerLine", "MaxTextLines", "ButtonNameInReport",
         "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN", "CombineGroupId",
         "CapLeft", "CapTop", "CapRight", "CapBottom", "ComboId", "TopLeftComboId",
         "CutPathLeft", "CutPathTop", "CutPathRight", "CutPathBottom",
         "JustificationHorz", "JustificationVert",
         "DefaultFontOne", "DefaultFieldOne", "DefaultFontTwo", "DefaultFieldTwo"
  FROM "Buttons"
  ORDER BY "ButtonGroupId", "PanelButtonNumber";

CREATE TABLE "VISTREL2-Buttons" (
  "ButtonId" INTEGER PRIMARY KEY,
  "ButtonGroupId" INTEGER,
  "PanelButtonNumber" INTEGER,
  "TabOrder" INTEGER,
  "XTopLeft" INTEGER,
  "YTopLeft" INTEGER,
  "XBottomRight" INTEGER,
  "YBottomRight" INTEGER,
  "EnlargeTo" INTEGER DEFAULT 0,
  "IsEnlarged" INTEGER DEFAULT 0,
  "IsEnlargable" INTEGER DEFAULT 0,
  "InitiallyVisible" INTEGER DEFAULT -1,
  "CanVisibilityChange" INTEGER DEFAULT 0,
  "HasLED" INTEGER DEFAULT 0,
  "CanChooseLED" INTEGER DEFAULT 0,
  "TransparentBackground" INTEGER DEFAULT 0,
  "IsButton" INTEGER DEFAULT -1,
  "MaxTextLengthPerLine" INTEGER DEFAULT 10,
  "MaxTextLines" INTEGER DEFAULT 2,
  "ButtonNameInReport" TEXT,
  "CapLeft" INTEGER DEFAULT 0,
  "CapTop" INTEGER DEFAULT 0,
  "CapRight" INTEGER DEFAULT 0,
  "CapBottom" INTEGER DEFAULT 0,
  "ComboId" INTEGER DEFAULT 0,
  "TopLeftComboId" INTEGER DEFAULT 0,
  "CutPathLeft" INTEGER DEFAULT 0,
  "CutPathTop" INTEGER DEFAULT 0,
  "CutPathRight" INTEGER DEFAULT 0,
  "CutPathBottom" INTEGER DEFAULT 0,
  "ArialFontHeightMM" REAL DEFAULT 0,
  "TalvorinFontHeightMM" REAL DEFAULT 0,
  "LineHeightIN" REAL DEFAULT 0
);

CREATE TABLE "ColorGroups" (
  "ColorGroupId" INTEGER PRIMARY KEY,
  "ColorGroupName" TEXT
);

CREATE TABLE "Colors" (
  "ColorId" INTEGER PRIMARY KEY,
  "ColorGroupId" INTEGER,
  "Red" INTEGER,
  "Green" INTEGER,
  "Blue" INTEGER,
  "Name" TEXT,
  "Transparent" INTEGER DEFAULT 0
);

CREATE TABLE "NewProgrammableButtons" (
  "PanelName" TEXT,
  "InputCue" TEXT,
  "OutputCue" TEXT,
  "ButtonNumber" INTEGER,
  "LocalLogic" INTEGER DEFAULT 0,
  "ButtonModelExclusions" TEXT,
  "ButtonName" TEXT,
  "DefaultButtonModel" INTEGER DEFAULT 0,
  "PanelId" INTEGER
);

CREATE TABLE "OrbelBezelExtraData" (
  "ID" INTEGER PRIMARY KEY,
  "New BezeFinishName" TEXT,
  "BezelFinishId" REAL,
  "SingleButtonID" TEXT,
  "DoubleButtonID" TEXT,
  "TripleButtonID" TEXT,
  "SingleSpaceID" TEXT,
  "DoubleSpaceID" TEXT,
  "TripleSpaceID" TEXT
);

CREATE TABLE "Engraveable Label" (
  "New BezelFinishName" TEXT,
  "New ModelId" TEXT,
  "BezelFinishId" REAL,
  "BezelFinishGroupId" INTEGER,
  "ButtonGroupId" INTEGER,
  "LabelWidth" REAL,
  "LabelHeight" REAL,
  "Button Num" TEXT
);

-- The version history; the row with the highest Version ID is the installed version.
CREATE TABLE "Database Versions" (
  "Version ID" INTEGER NOT NULL,
  "Database Version" TEXT,
  "Current Release" INTEGER DEFAULT 0
);

-- Optional tables of newer device databases. The program tests for each before it
-- reads the feature it carries.

CREATE TABLE "PanelPrintOptions" (
  "PanelId" INTEGER PRIMARY KEY,
  "IsLandscape" INTEGER DEFAULT 0,
  "ForceOrientation" INTEGER DEFAULT -1,
  "FirstLineOrderInfoBlockTop" INTEGER DEFAULT 32
);

CREATE TABLE "PanelFontUsage" (
  "PanelId" INTEGER PRIMARY KEY,
  "Arial" INTEGER DEFAULT -1,
  "TalvorinTransport" INTEGER DEFAULT -1,
  "TalvorinTransportOutline" INTEGER DEFAULT -1
);

CREATE TABLE "PanelButtonLayoutControlSettings" (
  "PanelId" INTEGER PRIMARY KEY,
  "Placement" TEXT,
  "Left" INTEGER,
  "Top" INTEGER,
  "Width" INTEGER,
  "Height" INTEGER,
  "ColumnCount" INTEGER,
  "PanelLayoutWidth" INTEGER,
  "PanelLayoutHeight" INTEGER,
  "PanelLayoutHorizontalPadding" INTEGER,
  "PanelLayoutVerticalPadding" INTEGER,
  "ForcePanelHeight" INTEGER DEFAULT -1,
  "ForcePanelWidth" INTEGER DEFAULT -1,
  "ForcePanelLocation" INTEGER DEFAULT -1,
  "PanelLayoutInnerMargin" INTEGER,
  "PanelLayoutSelectedBackgroundColor" TEXT,
  "LabelText" TEXT,
  "LabelFontHeight" INTEGER
);

-- Alternative button layouts of a finish; LayoutButtonIdVisible lists the button ids shown.
CREATE TABLE "ButtonLayout" (
  "ButtonLayoutId" INTEGER PRIMARY KEY,
  "BezelFinishId" INTEGER,
  "LayoutId" INTEGER,
  "LayoutOrder" INTEGER,
  "LayoutConfiguration" INTEGER,
  "ThumbnailLayoutImageFileName" TEXT,
  "LayoutImageFileName" TEXT,
  "LayoutPrintImageFileName" TEXT,
  "LayoutImageWidth" INTEGER,
  "LayoutImageHeight" INTEGER,
  "LayoutImageTop" INTEGER,
  "LayoutImageLeft" INTEGER,
  "LayoutButtonIdVisible" TEXT,
  "IsDefault" INTEGER DEFAULT 0
);

CREATE VIEW "qryPanelButtonLayoutData" AS
  SELECT "LayoutId", "LayoutConfiguration", "ThumbnailLayoutImageFileName", "LayoutImageFileName",
         "LayoutPrintImageFileName", "LayoutImageWidth", "LayoutImageHeight", "LayoutImageTop",
         "LayoutImageLeft", "LayoutButtonIdVisible", "IsDefault", "BezelFinishId", "LayoutOrder"
  FROM "ButtonLayout";

CREATE TABLE "PanelPartData" (
  "PartId" INTEGER PRIMARY KEY,
  "ButtonLayoutId" INTEGER,
  "PartNumber" TEXT,
  "PartCount" INTEGER,
  "PartDescription" TEXT,
  "AreaIds" TEXT,
  "IsAreaGrouped" INTEGER DEFAULT 0,
  "PartModelName" TEXT
);

-- A part belongs to a layout by the layout's own id within the finish.
CREATE VIEW "qryGetPanelLayoutPartData" AS
  SELECT p."PartNumber", p."PartCount", p."PartDescription", p."AreaIds", p."IsAreaGrouped",
         p."PartModelName", l."LayoutId" AS "ButtonLayoutId", l."BezelFinishId"
  FROM "PanelPartData" p JOIN "ButtonLayout" l ON l."ButtonLayoutId" = p."ButtonLayoutId";

CREATE TABLE "CombinableButtonsVisibility" (
  "VisibleButtonAreaId" INTEGER PRIMARY KEY,
  "SpacesTaken" INTEGER,
  "NonVisibleButtonAreaId" TEXT,
  "CombinableWithButtonAreaId" TEXT,
  "InitiallyVisible" INTEGER DEFAULT 0,
  "CanSplit" INTEGER DEFAULT 0,
  "SplitIntoButtonAreaId" TEXT,
  "CanUnsplit" INTEGER DEFAULT 0,
  "UnsplitIntoButtonAreaId" INTEGER DEFAULT -1
);

CREATE VIEW "qryGetCombinableButtonsVisibilityData" AS
  SELECT * FROM "CombinableButtonsVisibility";

-- The parts drawn over the bezel of a combinable panel, one per area they cover.
CREATE TABLE "BezelPartAreaImages" (
  "PartImageId" INTEGER PRIMARY KEY,
  "BezelFinishId" INTEGER,
  "PartNumber" TEXT,
  "PartModelName" TEXT,
  "PartDescription" TEXT,
  "SingleAreaId" INTEGER,
  "PartImageFileName" TEXT,
  "PrintPartImageFileName" TEXT,
  "PartImageLeft" INTEGER,
  "PartImageTop" INTEGER,
  "PartImageWidth" INTEGER,
  "PartImageHeight" INTEGER,
  "DrawOnScreen" INTEGER DEFAULT -1,
  "DrawOnPrint" INTEGER DEFAULT -1,
  "IncludePartInOrder" INTEGER DEFAULT -1,
  "LayoutRepresentation" TEXT,
  "GroupedAreaId" TEXT,
  "IsAreaGrouped" INTEGER DEFAULT 0,
  "ZOrder" INTEGER DEFAULT 1
);

CREATE VIEW "qryGetBezelPartAreaImageData" AS
  SELECT i."PartNumber", i."PartModelName", i."PartDescription", i."SingleAreaId", v."SpacesTaken",
         i."PartImageFileName", i."PrintPartImageFileName", i."PartImageLeft", i."PartImageTop",
         i."PartImageWidth", i."PartImageHeight", v."NonVisibleButtonAreaId", v."CombinableWithButtonAreaId",
         v."InitiallyVisible", i."DrawOnScreen", i."DrawOnPrint", i."IncludePartInOrder", v."CanSplit",
         v."SplitIntoButtonAreaId", v."CanUnsplit", v."UnsplitIntoButtonAreaId", i."LayoutRepresentation",
         i."GroupedAreaId", i."IsAreaGrouped", i."ZOrder", i."BezelFinishId"
  FROM "BezelPartAreaImages" i
  LEFT JOIN "CombinableButtonsVisibility" v ON v."VisibleButtonAreaId" = i."SingleAreaId";

CREATE TABLE "BezelDrawingImages" (
  "DrawingImageId" INTEGER PRIMARY KEY,
  "BezelFinishId" INTEGER,
  "ImageFileName" TEXT,
  "PrintImageFileName" TEXT,
  "Left" INTEGER,
  "Top" INTEGER,
  "Width" INTEGER,
  "Height" INTEGER,
  "ZOrder" INTEGER DEFAULT 1,
  "DrawOnScreen" INTEGER DEFAULT -1,
  "DrawOnPrint" INTEGER DEFAULT -1
);

CREATE VIEW "qryGetBezelDrawingImageData" AS
  SELECT "ImageFileName", "PrintImageFileName", "Left", "Top", "Width", "Height", "ZOrder",
         "DrawOnScreen", "DrawOnPrint", "BezelFinishId"
  FROM "BezelDrawingImages";
