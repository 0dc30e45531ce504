-- The layout template: every save copies this file and fills its empty tables.
-- Yes/No columns hold -1 for yes and 0 for no.

CREATE TABLE "PanelInfo" (
  "ModelId" TEXT,
  "PanelName" TEXT,
  "BezelFinishName" TEXT,
  "BezelFinishId" INTEGER,
  "BezelFinishGroupId" INTEGER,
  "BezelColorId" INTEGER,
  "BezelTextColorGroupId" INTEGER,
  "ButtonCapColorGroupId" INTEGER,
  "TextCapColorGroupId" INTEGER,
  "InlayColorGroupId" INTEGER,
  "InlayColorId" INTEGER,
  "CapColorId" INTEGER,
  "TextColorId" INTEGER,
  "PanelImageResId" INTEGER,
  "PanelWidth" INTEGER,
  "PanelHeight" INTEGER,
  "NumButtons" INTEGER,
  "ButtonGroupId" INTEGER,
  "PanelTypeId" INTEGER,
  "ClassID" INTEGER,
  "PanelLayoutId" INTEGER,
  "IsEngraveLabel" INTEGER,
  "IsSideway" INTEGER,
  "bGroupLabel1" INTEGER,
  "bGroupLabel2" INTEGER,
  "bGroupLabel3" INTEGER,
  "bGroupLabel4" INTEGER,
  "CombinableSpacesAllowed" TEXT,
  "AllowedCombinableButtons" TEXT,
  "AllowedEngravableText" TEXT
);

CREATE TABLE "OrderInfo" (
  "DealerName" TEXT,
  "DateSaved" TEXT,
  "DealerAddressLine1" TEXT,
  "DealerAddressLine2" TEXT,
  "DealerAddressLine3" TEXT,
  "DealerOrderNumber" TEXT,
  "TalvorinOrderNumber" TEXT,
  "OrderDescription" TEXT,
  "ProjectName" TEXT,
  "ProjectLocation" TEXT,
  "ProjectDescription" TEXT,
  "Quantity" INTEGER
);

CREATE TABLE "RequestedButton" (
  "PanelButtonNumber" INTEGER,
  "ButtonGroupId" INTEGER,
  "TabOrder" INTEGER,
  "XTopLeft" INTEGER,
  "YTopLeft" INTEGER,
  "XBottomRight" INTEGER,
  "YBottomRight" INTEGER,
  "NumTextLines" INTEGER,
  "TextLine1" TEXT,
  "TextLine2" TEXT,
  "ButtonNameInReport" TEXT,
  "Justification" INTEGER,
  "CapColorId" INTEGER,
  "TextColorId" INTEGER,
  "EnlargeTo" INTEGER,
  "IsHidden" INTEGER,
  "IsVisible" INTEGER,
  "IsUniformFont" INTEGER,
  "IsOriginalLF" INTEGER,
  "IsButton" INTEGER,
  "IsEnlarged" INTEGER,
  "IsEnlargable" INTEGER,
  "IsVertical" INTEGER,
  "CutPathLeft" INTEGER,
  "CutPathTop" INTEGER,
  "CutPathRight" INTEGER,
  "CutPathBottom" INTEGER,
  "CanVisibilityChange" INTEGER,
  "CanChooseLED" INTEGER,
  "HasLED" INTEGER,
  "CapLeft" INTEGER,
  "CapTop" INTEGER,
  "CapRight" INTEGER,
  "CapBottom" INTEGER,
  "CapRed" INTEGER,
  "CapGreen" INTEGER,
  "CapBlue" INTEGER,
  "ComboId" INTEGER,
  "TopLeftComboId" INTEGER,
  "MaxTextLines" INTEGER,
  "DrawLine1" INTEGER,
  "DrawLine2" INTEGER,
  "DrawLine3" INTEGER,
  "DrawLine4" INTEGER
);

CREATE TABLE "Logfont" (
  "LineNumber" INTEGER,
  "PanelButtonNumber" INTEGER,
  "lfHeight" INTEGER,
  "lfWidth" INTEGER,
  "lfEscapement" INTEGER,
  "lfOrientation" INTEGER,
  "lfWeight" INTEGER,
  "lfItalic" INTEGER,
  "lfUnderline" INTEGER,
  "lfStrikeOut" INTEGER,
  "lfCharSet" INTEGER,
  "lfOutPrecision" INTEGER,
  "lfClipPrecision" INTEGER,
  "lfQuality" INTEGER,
  "lfPitchAndFamily" INTEGER,
  "lfFaceName" TEXT
);

CREATE TABLE "Version" ("Version" INTEGER);

CREATE TABLE "ApplicationVersion" (
  "Version Name" TEXT,
  "Version Number" TEXT
);

CREATE TABLE "OrbelFields" (
  "PhysicalButtonNumber" INTEGER,
  "Height" INTEGER,
  "IsSpacer" INTEGER,
  "NormalShingle" INTEGER,
  "EngraveConfigType" INTEGER,
  "ProgramConfigType" INTEGER
);

CREATE TABLE "GroupTitleArea" (
  "PaperGroupTitleID" INTEGER,
  "Text" TEXT,
  "AreaID" INTEGER
);

CREATE TABLE "IMAGE" (
  "ReportId" TEXT,
  "DocumentContents" BLOB,
  "DocSize" INTEGER
);

CREATE VIEW "GetSavedPanelInfo" AS SELECT * FROM "PanelInfo";
CREATE VIEW "GetSavedRequestedButtons" AS SELECT * FROM "RequestedButton" ORDER BY "PanelButtonNumber";
CREATE VIEW "GetSavedOrderInfo" AS SELECT * FROM "OrderInfo";
CREATE VIEW "GetSavedLogfont" AS SELECT * FROM "Logfont" ORDER BY "PanelButtonNumber", "LineNumber";
CREATE VIEW "GetSavedOrbelAreas" AS SELECT * FROM "OrbelFields" ORDER BY "PhysicalButtonNumber";

-- The titles are read grouped by GroupTitleID; writing gives the title's number as
-- PaperGroupTitleID, so the query returns that number under both names.
CREATE VIEW "qryGetSavedPaperGroupTitles" AS
  SELECT "PaperGroupTitleID" AS "GroupTitleID", "Text", "AreaID", "PaperGroupTitleID"
  FROM "GroupTitleArea"
  ORDER BY "PaperGroupTitleID", rowid;

CREATE TRIGGER "qryGetSavedPaperGroupTitles_insert"
  INSTEAD OF INSERT ON "qryGetSavedPaperGroupTitles"
BEGIN
  INSERT INTO "GroupTitleArea" ("PaperGroupTitleID", "Text", "AreaID")
  VALUES (NEW."PaperGroupTitleID", NEW."Text", NEW."AreaID");
END;

INSERT INTO "ApplicationVersion" ("Version Name", "Version Number") VALUES
  ('EngravedPanel Version', '2.1.0'),
  ('Dovizero Version', ''),
  ('DeviceDatabase Version', ''),
  ('ZizadiviRed Version', '');
