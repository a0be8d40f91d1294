        .add_plugins(gen::gameplay::RawAssetBytesPlugin)
