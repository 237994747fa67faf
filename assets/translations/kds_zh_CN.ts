<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the kitchen display by key. Arguments are %1, %2, … in the order the caller passes them. -->
<TS version="2.1" language="zh_CN">
<context>
    <name>kds</name>
    <message id="kds_add">
        <source>kds_add</source>
        <translation>加</translation>
    </message>
    <message id="kds_all">
        <source>kds_all</source>
        <translation>全部</translation>
    </message>
    <message id="kds_allergen_a11y">
        <source>kds_allergen_a11y</source>
        <translation>过敏与忌口：%1</translation>
    </message>
    <message id="kds_allergen_highlight_desc_title">
        <source>kds_allergen_highlight_desc_title</source>
        <translation>口味、做法、加料和备注中含关键词的内容标红</translation>
    </message>
    <message id="kds_allergen_highlight_title">
        <source>kds_allergen_highlight_title</source>
        <translation>突出过敏与忌口</translation>
    </message>
    <message id="kds_allergen_words_hint">
        <source>kds_allergen_words_hint</source>
        <translation>多个关键词用逗号分隔</translation>
    </message>
    <message id="kds_allergen_words_none">
        <source>kds_allergen_words_none</source>
        <translation>无</translation>
    </message>
    <message id="kds_allergen_words_title">
        <source>kds_allergen_words_title</source>
        <translation>过敏与忌口关键词</translation>
    </message>
    <message id="kds_app_name_title">
        <source>kds_app_name_title</source>
        <translation>厨房显示系统</translation>
    </message>
    <message id="kds_batch_dish_title">
        <source>kds_batch_dish_title</source>
        <translation>分批划菜</translation>
    </message>
    <message id="kds_batch_sideIngredients_title">
        <source>kds_batch_sideIngredients_title</source>
        <translation>分批配菜</translation>
    </message>
    <message id="kds_card_button_recover_title">
        <source>kds_card_button_recover_title</source>
        <translation>恢复</translation>
    </message>
    <message id="kds_card_detail_attach_title">
        <source>kds_card_detail_attach_title</source>
        <translation>加料</translation>
    </message>
    <message id="kds_card_detail_cooking_finish_title">
        <source>kds_card_detail_cooking_finish_title</source>
        <translation>制作完成</translation>
    </message>
    <message id="kds_card_detail_cooking_recover_title">
        <source>kds_card_detail_cooking_recover_title</source>
        <translation>恢复到待制作</translation>
    </message>
    <message id="kds_card_detail_delivery_recover_title">
        <source>kds_card_detail_delivery_recover_title</source>
        <translation>恢复到待传菜</translation>
    </message>
    <message id="kds_card_detail_delivery_title">
        <source>kds_card_detail_delivery_title</source>
        <translation>传菜完成</translation>
    </message>
    <message id="kds_card_detail_method_title">
        <source>kds_card_detail_method_title</source>
        <translation>做法</translation>
    </message>
    <message id="kds_card_detail_package_title">
        <source>kds_card_detail_package_title</source>
        <translation>打包盒</translation>
    </message>
    <message id="kds_card_detail_property_title">
        <source>kds_card_detail_property_title</source>
        <translation>规格</translation>
    </message>
    <message id="kds_card_detail_remark">
        <source>kds_card_detail_remark</source>
        <translation>备注</translation>
    </message>
    <message id="kds_card_detail_sideIngredients_finish_title">
        <source>kds_card_detail_sideIngredients_finish_title</source>
        <translation>配菜完成</translation>
    </message>
    <message id="kds_card_detail_sideIngredients_recover_title">
        <source>kds_card_detail_sideIngredients_recover_title</source>
        <translation>恢复到待配菜</translation>
    </message>
    <message id="kds_card_dish_recover_content">
        <source>kds_card_dish_recover_content</source>
        <translation>确定将【%1】恢复到%2吗？</translation>
    </message>
    <message id="kds_card_hurry_dish_icon_title">
        <source>kds_card_hurry_dish_icon_title</source>
        <translation>催</translation>
    </message>
    <message id="kds_card_merge_detail_all_cooking_finish_title">
        <source>kds_card_merge_detail_all_cooking_finish_title</source>
        <translation>全部制作完成</translation>
    </message>
    <message id="kds_card_merge_detail_all_delivery_finish_title">
        <source>kds_card_merge_detail_all_delivery_finish_title</source>
        <translation>全部传菜完成</translation>
    </message>
    <message id="kds_card_merge_detail_all_sideIngredients_finish_title">
        <source>kds_card_merge_detail_all_sideIngredients_finish_title</source>
        <translation>全部配菜完成</translation>
    </message>
    <message id="kds_card_merge_goods_num_title">
        <source>kds_card_merge_goods_num_title</source>
        <translation>共%1份</translation>
    </message>
    <message id="kds_card_pending_call_icon_title">
        <source>kds_card_pending_call_icon_title</source>
        <translation>等叫</translation>
    </message>
    <message id="kds_card_refund_dialog_status_title">
        <source>kds_card_refund_dialog_status_title</source>
        <translation>已退菜</translation>
    </message>
    <message id="kds_card_refund_dialog_title">
        <source>kds_card_refund_dialog_title</source>
        <translation>退菜提醒 %1</translation>
    </message>
    <message id="kds_card_start_call_icon_title">
        <source>kds_card_start_call_icon_title</source>
        <translation>起菜</translation>
    </message>
    <message id="kds_card_timer_dialog_button_cancel_title">
        <source>kds_card_timer_dialog_button_cancel_title</source>
        <translation>撤销(%1s)</translation>
    </message>
    <message id="kds_card_timer_dialog_button_close_title">
        <source>kds_card_timer_dialog_button_close_title</source>
        <translation>关闭</translation>
    </message>
    <message id="kds_card_timer_dialog_cooking_finish_title">
        <source>kds_card_timer_dialog_cooking_finish_title</source>
        <translation>已制作完成</translation>
    </message>
    <message id="kds_card_timer_dialog_delivery_finish_title">
        <source>kds_card_timer_dialog_delivery_finish_title</source>
        <translation>已传菜完成</translation>
    </message>
    <message id="kds_card_timer_dialog_sideIngredients_finish_title">
        <source>kds_card_timer_dialog_sideIngredients_finish_title</source>
        <translation>已配菜完成</translation>
    </message>
    <message id="kds_change_a11y">
        <source>kds_change_a11y</source>
        <translation>改单：%1</translation>
    </message>
    <message id="kds_change_added_dish">
        <source>kds_change_added_dish</source>
        <translation>加菜</translation>
    </message>
    <message id="kds_change_added_text">
        <source>kds_change_added_text</source>
        <translation>+%1</translation>
    </message>
    <message id="kds_change_detail_title">
        <source>kds_change_detail_title</source>
        <translation>改单前后</translation>
    </message>
    <message id="kds_change_detail_units">
        <source>kds_change_detail_units</source>
        <translation>数量</translation>
    </message>
    <message id="kds_change_hurried">
        <source>kds_change_hurried</source>
        <translation>催菜</translation>
    </message>
    <message id="kds_list_separator">
        <source>kds_list_separator</source>
        <translation>、</translation>
    </message>
    <message id="kds_change_mark">
        <source>kds_change_mark</source>
        <translation>改单</translation>
    </message>
    <message id="kds_change_marks_desc_title">
        <source>kds_change_marks_desc_title</source>
        <translation>已上屏的菜品退菜、加菜、改口味或催菜时，卡片标出变化</translation>
    </message>
    <message id="kds_change_marks_title">
        <source>kds_change_marks_title</source>
        <translation>改单标记</translation>
    </message>
    <message id="kds_change_removed_text">
        <source>kds_change_removed_text</source>
        <translation>-%1</translation>
    </message>
    <message id="kds_change_units">
        <source>kds_change_units</source>
        <translation>%1→%2%3</translation>
    </message>
    <message id="kds_connect_kitchen_desc_title">
        <source>kds_connect_kitchen_desc_title</source>
        <translation>选择本KDS负责的后厨档口</translation>
    </message>
    <message id="kds_connect_kitchen_title">
        <source>kds_connect_kitchen_title</source>
        <translation>关联后厨档口</translation>
    </message>
    <message id="kds_connecting_main_cashier_cancel_tips">
        <source>kds_connecting_main_cashier_cancel_tips</source>
        <translation>取消连接</translation>
    </message>
    <message id="kds_connecting_main_cashier_tips">
        <source>kds_connecting_main_cashier_tips</source>
        <translation>正在连接主收银…</translation>
    </message>
    <message id="kds_cooked_cannot_recovery_to_sideIngredients_tips">
        <source>kds_cooked_cannot_recovery_to_sideIngredients_tips</source>
        <translation>菜品已制作，不能恢复到待配菜</translation>
    </message>
    <message id="kds_cooking_done_title">
        <source>kds_cooking_done_title</source>
        <translation>已制作</translation>
    </message>
    <message id="kds_cooking_num_title">
        <source>kds_cooking_num_title</source>
        <translation>制作</translation>
    </message>
    <message id="kds_cooking_title">
        <source>kds_cooking_title</source>
        <translation>制作</translation>
    </message>
    <message id="kds_cooking_wait_title">
        <source>kds_cooking_wait_title</source>
        <translation>待制作</translation>
    </message>
    <message id="kds_data_refresh_tips">
        <source>kds_data_refresh_tips</source>
        <translation>数据刷新中…</translation>
    </message>
    <message id="kds_data_refresh_title">
        <source>kds_data_refresh_title</source>
        <translation>刷新</translation>
    </message>
    <message id="kds_delivery_cannot_recovery_to_cooking_tips">
        <source>kds_delivery_cannot_recovery_to_cooking_tips</source>
        <translation>菜品已传菜，不能恢复到待制作</translation>
    </message>
    <message id="kds_delivery_cannot_recovery_to_sideIngredients_tips">
        <source>kds_delivery_cannot_recovery_to_sideIngredients_tips</source>
        <translation>菜品已传菜，不能恢复到待配菜</translation>
    </message>
    <message id="kds_delivery_num_title">
        <source>kds_delivery_num_title</source>
        <translation>传菜</translation>
    </message>
    <message id="kds_details_title">
        <source>kds_details_title</source>
        <translation>详情</translation>
    </message>
    <message id="kds_different_order_merge_same_dish">
        <source>kds_different_order_merge_same_dish</source>
        <translation>不同订单，合并相同菜</translation>
    </message>
    <message id="kds_different_order_merge_same_dish_desc">
        <source>kds_different_order_merge_same_dish_desc</source>
        <translation>不同订单中的相同菜品合并在一张卡片上显示</translation>
    </message>
    <message id="kds_digital_input_max_num_tips">
        <source>kds_digital_input_max_num_tips</source>
        <translation>最多只能输入%1</translation>
    </message>
    <message id="kds_digital_input_min_num_tips">
        <source>kds_digital_input_min_num_tips</source>
        <translation>请输入大于0的数量</translation>
    </message>
    <message id="kds_dine_in">
        <source>kds_dine_in</source>
        <translation>堂食</translation>
    </message>
    <message id="kds_dish_recover_success_tips">
        <source>kds_dish_recover_success_tips</source>
        <translation>取消划菜成功</translation>
    </message>
    <message id="kds_food_delivery_title">
        <source>kds_food_delivery_title</source>
        <translation>传菜</translation>
    </message>
    <message id="kds_food_delivery_wait_title">
        <source>kds_food_delivery_wait_title</source>
        <translation>待传菜</translation>
    </message>
    <message id="kds_food_done_title">
        <source>kds_food_done_title</source>
        <translation>已完成</translation>
    </message>
    <message id="kds_goods_card_size_big_desc_title">
        <source>kds_goods_card_size_big_desc_title</source>
        <translation>大卡片显示更多菜品信息，字体更大</translation>
    </message>
    <message id="kds_goods_card_size_big_title">
        <source>kds_goods_card_size_big_title</source>
        <translation>大卡片</translation>
    </message>
    <message id="kds_goods_card_size_desc_title">
        <source>kds_goods_card_size_desc_title</source>
        <translation>设置菜品卡片的大小</translation>
    </message>
    <message id="kds_goods_card_size_middle_desc_title">
        <source>kds_goods_card_size_middle_desc_title</source>
        <translation>中卡片一屏显示更多卡片</translation>
    </message>
    <message id="kds_goods_card_size_middle_title">
        <source>kds_goods_card_size_middle_title</source>
        <translation>中卡片</translation>
    </message>
    <message id="kds_goods_card_size_title">
        <source>kds_goods_card_size_title</source>
        <translation>卡片大小</translation>
    </message>
    <message id="kds_goods_show_title">
        <source>kds_goods_show_title</source>
        <translation>菜品显示</translation>
    </message>
    <message id="kds_hurry_dish_title">
        <source>kds_hurry_dish_title</source>
        <translation>催菜</translation>
    </message>
    <message id="kds_i_know_title">
        <source>kds_i_know_title</source>
        <translation>我知道了</translation>
    </message>
    <message id="kds_input_kds_name_title">
        <source>kds_input_kds_name_title</source>
        <translation>请输入KDS名称</translation>
    </message>
    <message id="kds_kds_devide_name_title">
        <source>kds_kds_devide_name_title</source>
        <translation>KDS名称</translation>
    </message>
    <message id="kds_know">
        <source>kds_know</source>
        <translation>知道了</translation>
    </message>
    <message id="kds_local_size_timeout_title">
        <source>kds_local_size_timeout_title</source>
        <translation>超时设置</translation>
    </message>
    <message id="kds_local_work_mode_title">
        <source>kds_local_work_mode_title</source>
        <translation>本机工作模式</translation>
    </message>
    <message id="kds_log_report_title">
        <source>kds_log_report_title</source>
        <translation>日志上报</translation>
    </message>
    <message id="kds_log_upload_fail">
        <source>kds_log_upload_fail</source>
        <translation>日志上传失败，请稍后重试</translation>
    </message>
    <message id="kds_log_upload_file_not_found">
        <source>kds_log_upload_file_not_found</source>
        <translation>没有可上传的日志文件</translation>
    </message>
    <message id="kds_log_upload_success">
        <source>kds_log_upload_success</source>
        <translation>日志上传成功</translation>
    </message>
    <message id="kds_login_account_pwd_title">
        <source>kds_login_account_pwd_title</source>
        <translation>账号密码登录</translation>
    </message>
    <message id="kds_login_back_title">
        <source>kds_login_back_title</source>
        <translation>返回</translation>
    </message>
    <message id="kds_login_connect_concent_title">
        <source>kds_login_connect_concent_title</source>
        <translation>本机IP：</translation>
    </message>
    <message id="kds_login_connect_title">
        <source>kds_login_connect_title</source>
        <translation>连接</translation>
    </message>
    <message id="kds_login_connecting_content_title">
        <source>kds_login_connecting_content_title</source>
        <translation>请确保本设备与主收银在同一个WiFi或局域网内，并且主收银已打开</translation>
    </message>
    <message id="kds_login_connecting_title">
        <source>kds_login_connecting_title</source>
        <translation>正在连接主收银</translation>
    </message>
    <message id="kds_login_get_code_title">
        <source>kds_login_get_code_title</source>
        <translation>获取验证码</translation>
    </message>
    <message id="kds_login_input_code_title">
        <source>kds_login_input_code_title</source>
        <translation>请输入验证码</translation>
    </message>
    <message id="kds_login_input_phone_title">
        <source>kds_login_input_phone_title</source>
        <translation>请输入手机号</translation>
    </message>
    <message id="kds_login_input_shop_id_title">
        <source>kds_login_input_shop_id_title</source>
        <translation>请输入门店ID</translation>
    </message>
    <message id="kds_login_ip_input_title">
        <source>kds_login_ip_input_title</source>
        <translation>手动输入IP</translation>
    </message>
    <message id="kds_login_ip_unknow_title">
        <source>kds_login_ip_unknow_title</source>
        <translation>无法自动找到主收银？</translation>
    </message>
    <message id="kds_login_main_ip_input_title">
        <source>kds_login_main_ip_input_title</source>
        <translation>请输入主收银IP地址</translation>
    </message>
    <message id="kds_login_make_sure_title">
        <source>kds_login_make_sure_title</source>
        <translation>确定</translation>
    </message>
    <message id="kds_login_password_input_title">
        <source>kds_login_password_input_title</source>
        <translation>请输入密码</translation>
    </message>
    <message id="kds_login_show_password_title">
        <source>kds_login_show_password_title</source>
        <translation>显示密码</translation>
    </message>
    <message id="kds_login_remember_password">
        <source>kds_login_remember_password</source>
        <translation>记住密码</translation>
    </message>
    <message id="kds_login_shop_code_title">
        <source>kds_login_shop_code_title</source>
        <translation>门店编号</translation>
    </message>
    <message id="kds_login_sms_code_title">
        <source>kds_login_sms_code_title</source>
        <translation>验证码登录</translation>
    </message>
    <message id="kds_login_tip_title">
        <source>kds_login_tip_title</source>
        <translation>提示</translation>
    </message>
    <message id="kds_login_title">
        <source>kds_login_title</source>
        <translation>登录</translation>
    </message>
    <message id="kds_login_unbind_shop_title">
        <source>kds_login_unbind_shop_title</source>
        <translation>解绑门店</translation>
    </message>
    <message id="kds_login_version_title">
        <source>kds_login_version_title</source>
        <translation>版本号：</translation>
    </message>
    <message id="kds_logout_tips_title">
        <source>kds_logout_tips_title</source>
        <translation>确定要退出登录吗？</translation>
    </message>
    <message id="kds_main_cashier_login_tips">
        <source>kds_main_cashier_login_tips</source>
        <translation>与主收银的连接已断开，请确认主收银已打开后重新连接</translation>
    </message>
    <message id="kds_merge_same_dish_tips">
        <source>kds_merge_same_dish_tips</source>
        <translation>请先开启[同一订单，合并相同菜]</translation>
    </message>
    <message id="kds_nakesure_unbind_shop_title">
        <source>kds_nakesure_unbind_shop_title</source>
        <translation>确定解绑</translation>
    </message>
    <message id="kds_new_order">
        <source>kds_new_order</source>
        <translation>你有新的订单</translation>
    </message>
    <message id="kds_cards_loading">
        <source>kds_cards_loading</source>
        <translation>正在加载菜品…</translation>
    </message>
    <message id="kds_none_dish">
        <source>kds_none_dish</source>
        <translation>暂无菜品</translation>
    </message>
    <message id="kds_num_button_clear_title">
        <source>kds_num_button_clear_title</source>
        <translation>清空</translation>
    </message>
    <message id="kds_num_button_confirm_title">
        <source>kds_num_button_confirm_title</source>
        <translation>确定</translation>
    </message>
    <message id="kds_one_time_out_minue_title">
        <source>kds_one_time_out_minue_title</source>
        <translation>一级超时（分钟）</translation>
    </message>
    <message id="kds_one_time_out_tip_title">
        <source>kds_one_time_out_tip_title</source>
        <translation>一级超时时间需小于二级超时时间</translation>
    </message>
    <message id="kds_order_display_range_title">
        <source>kds_order_display_range_title</source>
        <translation>%1小时</translation>
    </message>
    <message id="kds_order_source">
        <source>kds_order_source</source>
        <translation>订单来源</translation>
    </message>
    <message id="kds_order_timeout_hours_minutes_title">
        <source>kds_order_timeout_hours_minutes_title</source>
        <translation>%1小时%2分钟</translation>
    </message>
    <message id="kds_order_timeout_minutes_title">
        <source>kds_order_timeout_minutes_title</source>
        <translation>%1分钟</translation>
    </message>
    <message id="kds_package">
        <source>kds_package</source>
        <translation>打包</translation>
    </message>
    <message id="kds_package_icon">
        <source>kds_package_icon</source>
        <translation>打包</translation>
    </message>
    <message id="kds_pending_call_title">
        <source>kds_pending_call_title</source>
        <translation>等叫</translation>
    </message>
    <message id="kds_refund">
        <source>kds_refund</source>
        <translation>退</translation>
    </message>
    <message id="kds_refund_cannot_recovery_to_cooking_tips">
        <source>kds_refund_cannot_recovery_to_cooking_tips</source>
        <translation>退菜不能恢复到待制作</translation>
    </message>
    <message id="kds_refund_cannot_recovery_to_delivery_tips">
        <source>kds_refund_cannot_recovery_to_delivery_tips</source>
        <translation>退菜不能恢复到待传菜</translation>
    </message>
    <message id="kds_refund_cannot_recovery_to_sideIngredients_tips">
        <source>kds_refund_cannot_recovery_to_sideIngredients_tips</source>
        <translation>退菜不能恢复到待配菜</translation>
    </message>
    <message id="kds_refund_notice_desc_title">
        <source>kds_refund_notice_desc_title</source>
        <translation>有退菜时弹窗提醒</translation>
    </message>
    <message id="kds_refund_notice_title">
        <source>kds_refund_notice_title</source>
        <translation>退菜提醒</translation>
    </message>
    <message id="kds_same_order_merge_same_dish">
        <source>kds_same_order_merge_same_dish</source>
        <translation>同一订单，合并相同菜</translation>
    </message>
    <message id="kds_same_order_merge_same_dish_desc">
        <source>kds_same_order_merge_same_dish_desc</source>
        <translation>同一订单中的相同菜品合并显示</translation>
    </message>
    <message id="kds_search_hint_text">
        <source>kds_search_hint_text</source>
        <translation>搜索桌台号、取餐号或菜品名称</translation>
    </message>
    <message id="kds_search_title">
        <source>kds_search_title</source>
        <translation>搜索</translation>
    </message>
    <message id="kds_select_kitchen_save_tips">
        <source>kds_select_kitchen_save_tips</source>
        <translation>档口已选择，请先保存</translation>
    </message>
    <message id="kds_select_title">
        <source>kds_select_title</source>
        <translation>请选择</translation>
    </message>
    <message id="kds_set_add_title">
        <source>kds_set_add_title</source>
        <translation>加菜</translation>
    </message>
    <message id="kds_set_basic_title">
        <source>kds_set_basic_title</source>
        <translation>基础设置</translation>
    </message>
    <message id="kds_set_big_card">
        <source>kds_set_big_card</source>
        <translation>大卡片</translation>
    </message>
    <message id="kds_set_big_card_desc_title">
        <source>kds_set_big_card_desc_title</source>
        <translation>大卡片适合菜品信息较多、需要看清做法备注的后厨</translation>
    </message>
    <message id="kds_set_big_card_title">
        <source>kds_set_big_card_title</source>
        <translation>大卡片</translation>
    </message>
    <message id="kds_set_cancel_title">
        <source>kds_set_cancel_title</source>
        <translation>取消</translation>
    </message>
    <message id="kds_set_clear_title">
        <source>kds_set_clear_title</source>
        <translation>清空</translation>
    </message>
    <message id="kds_set_confirm_title">
        <source>kds_set_confirm_title</source>
        <translation>确定</translation>
    </message>
    <message id="kds_set_connect_kitchen_tip_title">
        <source>kds_set_connect_kitchen_tip_title</source>
        <translation>请选择关联的后厨档口</translation>
    </message>
    <message id="kds_set_cooking_title">
        <source>kds_set_cooking_title</source>
        <translation>制作设置</translation>
    </message>
    <message id="kds_set_delivery_title">
        <source>kds_set_delivery_title</source>
        <translation>传菜设置</translation>
    </message>
    <message id="kds_set_device_name_title">
        <source>kds_set_device_name_title</source>
        <translation>设备名称</translation>
    </message>
    <message id="kds_set_eleme_title">
        <source>kds_set_eleme_title</source>
        <translation>饿了么外卖</translation>
    </message>
    <message id="kds_set_goods_show_mode_title">
        <source>kds_set_goods_show_mode_title</source>
        <translation>菜品显示模式</translation>
    </message>
    <message id="kds_set_goods_show_template_big_title">
        <source>kds_set_goods_show_template_big_title</source>
        <translation>大卡片模板</translation>
    </message>
    <message id="kds_set_goods_show_template_content_title">
        <source>kds_set_goods_show_template_content_title</source>
        <translation>设置菜品卡片的显示样式</translation>
    </message>
    <message id="kds_set_goods_show_template_middle_title">
        <source>kds_set_goods_show_template_middle_title</source>
        <translation>中卡片模板</translation>
    </message>
    <message id="kds_set_goods_show_template_title">
        <source>kds_set_goods_show_template_title</source>
        <translation>显示模板</translation>
    </message>
    <message id="kds_set_goods_title">
        <source>kds_set_goods_title</source>
        <translation>配菜设置</translation>
    </message>
    <message id="kds_set_instore_title">
        <source>kds_set_instore_title</source>
        <translation>店内</translation>
    </message>
    <message id="kds_set_intelligent_kitchen_tip_title">
        <source>kds_set_intelligent_kitchen_tip_title</source>
        <translation>按后厨流程选择本KDS负责的环节</translation>
    </message>
    <message id="kds_set_intelligent_kitchen_title">
        <source>kds_set_intelligent_kitchen_title</source>
        <translation>智慧后厨</translation>
    </message>
    <message id="kds_set_interface_show_title">
        <source>kds_set_interface_show_title</source>
        <translation>界面显示</translation>
    </message>
    <message id="kds_set_jd_title">
        <source>kds_set_jd_title</source>
        <translation>京东外卖</translation>
    </message>
    <message id="kds_set_kds_base_config_success">
        <source>kds_set_kds_base_config_success</source>
        <translation>选择本KDS显示的订单来源</translation>
    </message>
    <message id="kds_set_kds_info_title">
        <source>kds_set_kds_info_title</source>
        <translation>设备信息</translation>
    </message>
    <message id="kds_set_kds_name_desc_title">
        <source>kds_set_kds_name_desc_title</source>
        <translation>用于区分不同的KDS</translation>
    </message>
    <message id="kds_set_kds_name_title">
        <source>kds_set_kds_name_title</source>
        <translation>KDS名称</translation>
    </message>
    <message id="kds_set_kitchen_kds_work_mode_title">
        <source>kds_set_kitchen_kds_work_mode_title</source>
        <translation>后厨KDS工作模式</translation>
    </message>
    <message id="kds_set_logout_title">
        <source>kds_set_logout_title</source>
        <translation>退出登录</translation>
    </message>
    <message id="kds_set_make_setting_title">
        <source>kds_set_make_setting_title</source>
        <translation>制作设置</translation>
    </message>
    <message id="kds_set_meituan_title">
        <source>kds_set_meituan_title</source>
        <translation>美团外卖</translation>
    </message>
    <message id="kds_set_menu">
        <source>kds_set_menu</source>
        <translation>套</translation>
    </message>
    <message id="kds_set_merge_package_dish">
        <source>kds_set_merge_package_dish</source>
        <translation>合并套餐内相同菜</translation>
    </message>
    <message id="kds_set_merge_package_dish_desc">
        <source>kds_set_merge_package_dish_desc</source>
        <translation>套餐中的相同菜品与单点菜品合并显示</translation>
    </message>
    <message id="kds_set_merge_same_dish">
        <source>kds_set_merge_same_dish</source>
        <translation>合并相同菜</translation>
    </message>
    <message id="kds_set_merge_same_dish_desc">
        <source>kds_set_merge_same_dish_desc</source>
        <translation>相同菜品合并在一张卡片上，方便一起制作</translation>
    </message>
    <message id="kds_set_merge_same_dish_no">
        <source>kds_set_merge_same_dish_no</source>
        <translation>不合并的菜品</translation>
    </message>
    <message id="kds_set_merge_same_dish_title">
        <source>kds_set_merge_same_dish_title</source>
        <translation>合并相同菜设置</translation>
    </message>
    <message id="kds_set_middle_card">
        <source>kds_set_middle_card</source>
        <translation>中卡片</translation>
    </message>
    <message id="kds_set_middle_card_title">
        <source>kds_set_middle_card_title</source>
        <translation>中卡片</translation>
    </message>
    <message id="kds_set_middle_desc_title">
        <source>kds_set_middle_desc_title</source>
        <translation>中卡片一屏可显示更多订单，适合出餐量大的后厨</translation>
    </message>
    <message id="kds_set_minute_title">
        <source>kds_set_minute_title</source>
        <translation>分钟</translation>
    </message>
    <message id="kds_set_new_order_title">
        <source>kds_set_new_order_title</source>
        <translation>新订单提醒</translation>
    </message>
    <message id="kds_set_no_data_title">
        <source>kds_set_no_data_title</source>
        <translation>暂无数据</translation>
    </message>
    <message id="kds_set_no_dish_batch_title">
        <source>kds_set_no_dish_batch_title</source>
        <translation>不使用分批划菜</translation>
    </message>
    <message id="kds_set_no_dish_batch_title_desc">
        <source>kds_set_no_dish_batch_title_desc</source>
        <translation>每次划菜都划掉整张卡片的菜品</translation>
    </message>
    <message id="kds_set_often_dish_batch_title">
        <source>kds_set_often_dish_batch_title</source>
        <translation>频繁使用分批划菜</translation>
    </message>
    <message id="kds_set_often_dish_batch_title_desc">
        <source>kds_set_often_dish_batch_title_desc</source>
        <translation>每次划菜都先选择数量</translation>
    </message>
    <message id="kds_set_order_show_range_cancel">
        <source>kds_set_order_show_range_cancel</source>
        <translation>设置已修改，是否保存？</translation>
    </message>
    <message id="kds_set_order_show_range_desc">
        <source>kds_set_order_show_range_desc</source>
        <translation>只显示该时间范围内的订单</translation>
    </message>
    <message id="kds_set_order_show_range_exit">
        <source>kds_set_order_show_range_exit</source>
        <translation>不保存</translation>
    </message>
    <message id="kds_set_order_show_range_save">
        <source>kds_set_order_show_range_save</source>
        <translation>保存</translation>
    </message>
    <message id="kds_set_order_show_range_title">
        <source>kds_set_order_show_range_title</source>
        <translation>订单显示范围</translation>
    </message>
    <message id="kds_set_order_source_tip_title">
        <source>kds_set_order_source_tip_title</source>
        <translation>请选择订单来源</translation>
    </message>
    <message id="kds_set_passing_rule_concent_title">
        <source>kds_set_passing_rule_concent_title</source>
        <translation>关联后厨档口的菜品，在传菜屏划菜后可打印传菜单</translation>
    </message>
    <message id="kds_set_passing_rule_concent_title1">
        <source>kds_set_passing_rule_concent_title1</source>
        <translation>传菜单帮助传菜员把菜品送到对应桌台</translation>
    </message>
    <message id="kds_set_passing_rule_title">
        <source>kds_set_passing_rule_title</source>
        <translation>传菜规则</translation>
    </message>
    <message id="kds_set_passing_style_picture_title">
        <source>kds_set_passing_style_picture_title</source>
        <translation>传菜单样式示例</translation>
    </message>
    <message id="kds_set_passing_style_title">
        <source>kds_set_passing_style_title</source>
        <translation>传菜单样式</translation>
    </message>
    <message id="kds_set_passing_tips_title">
        <source>kds_set_passing_tips_title</source>
        <translation>传菜说明</translation>
    </message>
    <message id="kds_set_personal_center_title">
        <source>kds_set_personal_center_title</source>
        <translation>个人中心</translation>
    </message>
    <message id="kds_set_picture_tips_title">
        <source>kds_set_picture_tips_title</source>
        <translation>查看示意图</translation>
    </message>
    <message id="kds_set_print_goods_concent_title">
        <source>kds_set_print_goods_concent_title</source>
        <translation>划菜后打印传菜单</translation>
    </message>
    <message id="kds_set_print_menu_desc_title">
        <source>kds_set_print_menu_desc_title</source>
        <translation>说明</translation>
    </message>
    <message id="kds_set_print_menu_title">
        <source>kds_set_print_menu_title</source>
        <translation>打印传菜单</translation>
    </message>
    <message id="kds_set_save_success">
        <source>kds_set_save_success</source>
        <translation>保存成功</translation>
    </message>
    <message id="kds_set_save_title">
        <source>kds_set_save_title</source>
        <translation>保存</translation>
    </message>
    <message id="kds_set_select_dish_title">
        <source>kds_set_select_dish_title</source>
        <translation>请选择菜品</translation>
    </message>
    <message id="kds_set_select_kitchen_title">
        <source>kds_set_select_kitchen_title</source>
        <translation>请先选择并保存后厨档口</translation>
    </message>
    <message id="kds_set_select_work_mode_tip_title">
        <source>kds_set_select_work_mode_tip_title</source>
        <translation>请至少选择一种工作模式</translation>
    </message>
    <message id="kds_set_select_work_mode_title">
        <source>kds_set_select_work_mode_title</source>
        <translation>选择工作模式</translation>
    </message>
    <message id="kds_set_shop_name_title">
        <source>kds_set_shop_name_title</source>
        <translation>门店名称</translation>
    </message>
    <message id="kds_set_software_version_title">
        <source>kds_set_software_version_title</source>
        <translation>软件版本</translation>
    </message>
    <message id="kds_set_sometimes_dish_batch_title">
        <source>kds_set_sometimes_dish_batch_title</source>
        <translation>偶尔使用分批划菜</translation>
    </message>
    <message id="kds_set_sometimes_dish_batch_title_desc">
        <source>kds_set_sometimes_dish_batch_title_desc</source>
        <translation>点击卡片底部时选择数量，点击中间划掉整张卡片</translation>
    </message>
    <message id="kds_set_split_make_title">
        <source>kds_set_split_make_title</source>
        <translation>分批制作</translation>
    </message>
    <message id="kds_set_split_make_title_desc">
        <source>kds_set_split_make_title_desc</source>
        <translation>一张卡片的菜品可分多次划菜</translation>
    </message>
    <message id="kds_set_test_title">
        <source>kds_set_test_title</source>
        <translation>试听</translation>
    </message>
    <message id="kds_set_time_limit_title">
        <source>kds_set_time_limit_title</source>
        <translation>超时时间需在1到180分钟之间</translation>
    </message>
    <message id="kds_set_time_out_one_tip_desc_title">
        <source>kds_set_time_out_one_tip_desc_title</source>
        <translation>超过该时间未完成的菜品显示为一级超时颜色</translation>
    </message>
    <message id="kds_set_time_out_one_tip_title">
        <source>kds_set_time_out_one_tip_title</source>
        <translation>一级超时</translation>
    </message>
    <message id="kds_set_time_out_tip_title">
        <source>kds_set_time_out_tip_title</source>
        <translation>超时示意图</translation>
    </message>
    <message id="kds_set_time_out_two_tip_title">
        <source>kds_set_time_out_two_tip_title</source>
        <translation>二级超时</translation>
    </message>
    <message id="kds_set_timeout_content_title">
        <source>kds_set_timeout_content_title</source>
        <translation>菜品超时时语音播报</translation>
    </message>
    <message id="kds_set_timeout_title">
        <source>kds_set_timeout_title</source>
        <translation>超时提醒</translation>
    </message>
    <message id="kds_set_view_preview_title">
        <source>kds_set_view_preview_title</source>
        <translation>预览</translation>
    </message>
    <message id="kds_set_voice_content_title">
        <source>kds_set_voice_content_title</source>
        <translation>有新订单时语音播报</translation>
    </message>
    <message id="kds_set_voice_setup_title">
        <source>kds_set_voice_setup_title</source>
        <translation>语音设置</translation>
    </message>
    <message id="kds_set_voice_tip_title">
        <source>kds_set_voice_tip_title</source>
        <translation>请先开启语音提醒</translation>
    </message>
    <message id="kds_set_voice_title">
        <source>kds_set_voice_title</source>
        <translation>语音提醒</translation>
    </message>
    <message id="kds_set_work_mode_tip_title">
        <source>kds_set_work_mode_tip_title</source>
        <translation>请选择工作模式</translation>
    </message>
    <message id="kds_setting_title">
        <source>kds_setting_title</source>
        <translation>设置</translation>
    </message>
    <message id="kds_side_ingredients_done_title">
        <source>kds_side_ingredients_done_title</source>
        <translation>已配菜</translation>
    </message>
    <message id="kds_side_ingredients_title">
        <source>kds_side_ingredients_title</source>
        <translation>配菜</translation>
    </message>
    <message id="kds_side_ingredients_wait_title">
        <source>kds_side_ingredients_wait_title</source>
        <translation>待配菜</translation>
    </message>
    <message id="kds_sideIngredients_cooking_delivery_num_title">
        <source>kds_sideIngredients_cooking_delivery_num_title</source>
        <translation>%1数量（共%2份，菜品共%3份）</translation>
    </message>
    <message id="kds_sideIngredients_num_title">
        <source>kds_sideIngredients_num_title</source>
        <translation>配菜</translation>
    </message>
    <message id="kds_start_page_title">
        <source>kds_start_page_title</source>
        <translation>厨房显示系统 启动中…</translation>
    </message>
    <message id="kds_takeout">
        <source>kds_takeout</source>
        <translation>外卖</translation>
    </message>
    <message id="kds_timeout">
        <source>kds_timeout</source>
        <translation>超时</translation>
    </message>
    <message id="kds_timeout_title">
        <source>kds_timeout_title</source>
        <translation>超时</translation>
    </message>
    <message id="kds_top_down_title">
        <source>kds_top_down_title</source>
        <translation>展开</translation>
    </message>
    <message id="kds_top_up_title">
        <source>kds_top_up_title</source>
        <translation>收起</translation>
    </message>
    <message id="kds_two_time_out_desc_title">
        <source>kds_two_time_out_desc_title</source>
        <translation>超过该时间未完成的菜品显示为二级超时颜色</translation>
    </message>
    <message id="kds_two_time_out_minue_title">
        <source>kds_two_time_out_minue_title</source>
        <translation>二级超时（分钟）</translation>
    </message>
    <message id="kds_two_time_out_tip_title">
        <source>kds_two_time_out_tip_title</source>
        <translation>二级超时时间需大于一级超时时间</translation>
    </message>
    <message id="kds_unbind_shop_tip_title">
        <source>kds_unbind_shop_tip_title</source>
        <translation>解绑后需重新输入门店ID登录，确定解绑吗？</translation>
    </message>
    <message id="kds_view_set_title">
        <source>kds_view_set_title</source>
        <translation>显示设置</translation>
    </message>
    <message id="kds_view_show_mode_desc_title">
        <source>kds_view_show_mode_desc_title</source>
        <translation>选择菜品卡片的显示方式</translation>
    </message>
    <message id="kds_view_show_mode_title">
        <source>kds_view_show_mode_title</source>
        <translation>显示模式</translation>
    </message>
    <message id="kds_voice_remind_desc_title">
        <source>kds_voice_remind_desc_title</source>
        <translation>新订单、超时语音播报</translation>
    </message>
    <message id="kds_voice_remind_title">
        <source>kds_voice_remind_title</source>
        <translation>语音提醒</translation>
    </message>
    <message id="kds_wait_dish_cannot_operate_tips">
        <source>kds_wait_dish_cannot_operate_tips</source>
        <translation>等叫菜品不能操作</translation>
    </message>
    <message id="kds_wait_dish_waiting_tips">
        <source>kds_wait_dish_waiting_tips</source>
        <translation>等叫中</translation>
    </message>
    <message id="minimize">
        <source>minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="close">
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message id="net_error">
        <source>net_error</source>
        <translation>网络异常，请稍后重试</translation>
    </message>
    <message id="net_disconnected">
        <source>net_disconnected</source>
        <translation>网络未连接，请检查网络</translation>
    </message>
    <message id="net_disconnected_check">
        <source>net_disconnected_check</source>
        <translation>网络连接超时，请检查网络</translation>
    </message>
    <message id="request_timeout">
        <source>request_timeout</source>
        <translation>请求超时，请稍后重试</translation>
    </message>
    <message id="response_too_large">
        <source>response_too_large</source>
        <translation>服务器返回的数据过大</translation>
    </message>
    <message id="request_cancel">
        <source>request_cancel</source>
        <translation>请求已取消</translation>
    </message>
    <message id="certificate_error">
        <source>certificate_error</source>
        <translation>服务器证书校验失败</translation>
    </message>
    <message id="当前设备与主收银不在同一个WIFI或局域网内">
        <source>当前设备与主收银不在同一个WIFI或局域网内</source>
        <translation>当前设备与主收银不在同一个WIFI或局域网内</translation>
    </message>
    <message id="请先开启[同一订单，合并相同菜]">
        <source>请先开启[同一订单，合并相同菜]</source>
        <translation>请先开启[同一订单，合并相同菜]</translation>
    </message>
    <message id="登录失败!加解密失败">
        <source>登录失败!加解密失败</source>
        <translation>登录失败!加解密失败</translation>
    </message>
    <message id="kds_page_up_title">
        <source>kds_page_up_title</source>
        <translation>上一页</translation>
    </message>
    <message id="kds_page_down_title">
        <source>kds_page_down_title</source>
        <translation>下一页</translation>
    </message>
    <message id="kds_close_title">
        <source>kds_close_title</source>
        <translation>关闭</translation>
    </message>
    <message id="kds_num_button_delete_title">
        <source>kds_num_button_delete_title</source>
        <translation>删除</translation>
    </message>
    <message id="kds_link_status_linked">
        <source>kds_link_status_linked</source>
        <translation>已连接主收银</translation>
    </message>
    <message id="kds_link_status_connecting">
        <source>kds_link_status_connecting</source>
        <translation>正在连接主收银</translation>
    </message>
    <message id="kds_link_status_reconnecting">
        <source>kds_link_status_reconnecting</source>
        <translation>正在重连主收银（%1/%2）</translation>
    </message>
    <message id="kds_link_status_offline">
        <source>kds_link_status_offline</source>
        <translation>主收银已断开，自 %1</translation>
    </message>
    <message id="kds_link_status_data_unreadable">
        <source>kds_link_status_data_unreadable</source>
        <translation>主收银数据无法读取</translation>
    </message>
    <message id="kds_link_status_corrected">
        <source>kds_link_status_corrected</source>
        <translation>已校正 %1 条</translation>
    </message>
    <message id="kds_board_verified_title">
        <source>kds_board_verified_title</source>
        <translation>上次校验</translation>
    </message>
    <message id="kds_link_cards_may_be_stale">
        <source>kds_link_cards_may_be_stale</source>
        <translation>与主收银的连接已中断，菜品可能不是最新</translation>
    </message>
    <message id="kds_link_down_operation_refused">
        <source>kds_link_down_operation_refused</source>
        <translation>未连接主收银，本次操作未生效，请稍后重试</translation>
    </message>
    <message id="kds_making_time_title">
        <source>kds_making_time_title</source>
        <translation>出餐用时（下单至完成）</translation>
    </message>
    <message id="kds_making_time_value">
        <source>kds_making_time_value</source>
        <translation>中位 %1 分 · 90% %2 分 · %3 道</translation>
    </message>
    <message id="kds_guest_board_title">
        <source>kds_guest_board_title</source>
        <translation>取餐屏</translation>
    </message>
    <message id="kds_guest_board_making">
        <source>kds_guest_board_making</source>
        <translation>制作中</translation>
    </message>
    <message id="kds_guest_board_ready">
        <source>kds_guest_board_ready</source>
        <translation>请取餐</translation>
    </message>
    <message id="kds_guest_board_row">
        <source>kds_guest_board_row</source>
        <translation>顾客取餐屏</translation>
    </message>
    <message id="kds_guest_board_row_value">
        <source>kds_guest_board_row_value</source>
        <translation>按 %1 打开或关闭</translation>
    </message>
    <message id="kds_speed_title">
        <source>kds_speed_title</source>
        <translation>出餐速度</translation>
    </message>
    <message id="kds_speed_export">
        <source>kds_speed_export</source>
        <translation>导出</translation>
    </message>
    <message id="kds_speed_slowest">
        <source>kds_speed_slowest</source>
        <translation>最慢的五道菜</translation>
    </message>
    <message id="kds_speed_slowest_note">
        <source>kds_speed_slowest_note</source>
        <translation>从下单到最后一个环节完成</translation>
    </message>
    <message id="kds_speed_dish_row">
        <source>kds_speed_dish_row</source>
        <translation>%1. %2 · 中位 %3 分 · 90% %4 分 · %5 道</translation>
    </message>
    <message id="kds_speed_chart">
        <source>kds_speed_chart</source>
        <translation>每小时从下单到各环节完成的时间</translation>
    </message>
    <message id="kds_speed_legend">
        <source>kds_speed_legend</source>
        <translation>实线 中位 · 虚线 90%</translation>
    </message>
    <message id="kds_speed_minutes_axis">
        <source>kds_speed_minutes_axis</source>
        <translation>%1分</translation>
    </message>
    <message id="kds_speed_exported">
        <source>kds_speed_exported</source>
        <translation>已导出到 %1</translation>
    </message>
    <message id="kds_speed_export_failed">
        <source>kds_speed_export_failed</source>
        <translation>导出失败：%1</translation>
    </message>
    <message id="kds_speed_export_hint">
        <source>kds_speed_export_hint</source>
        <translation>“导出”把 %1 道菜品的数据存到“文档”文件夹</translation>
    </message>
    <message id="kds_speed_csv_dish">
        <source>kds_speed_csv_dish</source>
        <translation>菜品</translation>
    </message>
    <message id="kds_speed_csv_count">
        <source>kds_speed_csv_count</source>
        <translation>道数</translation>
    </message>
    <message id="kds_speed_csv_median">
        <source>kds_speed_csv_median</source>
        <translation>中位时间(分钟)</translation>
    </message>
    <message id="kds_speed_csv_p90">
        <source>kds_speed_csv_p90</source>
        <translation>90%时间(分钟)</translation>
    </message>
    <message id="kds_all_day_title">
        <source>kds_all_day_title</source>
        <translation>全天汇总</translation>
    </message>
    <message id="kds_all_day_filter_tips">
        <source>kds_all_day_filter_tips</source>
        <translation>只显示所选菜品，点此显示全部</translation>
    </message>
    <message id="kds_offline_bump_pending">
        <source>kds_offline_bump_pending</source>
        <translation>待发送</translation>
    </message>
    <message id="kds_offline_bump_undo">
        <source>kds_offline_bump_undo</source>
        <translation>点按撤销此操作</translation>
    </message>
    <message id="kds_offline_bump_queue_full">
        <source>kds_offline_bump_queue_full</source>
        <translation>待发送的操作已满，本次操作未保存，请等待与主收银恢复连接</translation>
    </message>
    <message id="kds_offline_bump_queue_too_old">
        <source>kds_offline_bump_queue_too_old</source>
        <translation>与主收银断开过久，本次操作未保存，请等待恢复连接</translation>
    </message>
    <message id="kds_offline_bump_already_pending">
        <source>kds_offline_bump_already_pending</source>
        <translation>该菜品已有待发送的操作，请等待发送或先撤销</translation>
    </message>
    <message id="kds_offline_bump_refused">
        <source>kds_offline_bump_refused</source>
        <translation>%1 %2：主收银未接受断线时的操作，已按主收银显示</translation>
    </message>
    <message id="kds_board_stale_since">
        <source>kds_board_stale_since</source>
        <translation>数据更新于 %1</translation>
    </message>
    <message id="自营外卖">
        <source>自营外卖</source>
        <translation>自营外卖</translation>
    </message>
    <message id="到店自取">
        <source>到店自取</source>
        <translation>到店自取</translation>
    </message>
    <message id="美团外卖">
        <source>美团外卖</source>
        <translation>美团外卖</translation>
    </message>
    <message id="饿了么外卖">
        <source>饿了么外卖</source>
        <translation>饿了么外卖</translation>
    </message>
    <message id="抖音外卖">
        <source>抖音外卖</source>
        <translation>抖音外卖</translation>
    </message>
    <message id="京东外卖">
        <source>京东外卖</source>
        <translation>京东外卖</translation>
    </message>
    <message id="收银机点餐">
        <source>收银机点餐</source>
        <translation>收银机点餐</translation>
    </message>
    <message id="携客通点餐">
        <source>携客通点餐</source>
        <translation>携客通点餐</translation>
    </message>
    <message id="堂食扫码点餐">
        <source>堂食扫码点餐</source>
        <translation>堂食扫码点餐</translation>
    </message>
    <message id="云店自助点单">
        <source>云店自助点单</source>
        <translation>云店自助点单</translation>
    </message>
    <message id="全部">
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message id="店内">
        <source>店内</source>
        <translation>店内</translation>
    </message>
    <message id="已选:">
        <source>已选:</source>
        <translation>已选:</translation>
    </message>
    <message id="选择菜品(多选)">
        <source>选择菜品(多选)</source>
        <translation>选择菜品(多选)</translation>
    </message>
    <message id="搜索菜品">
        <source>搜索菜品</source>
        <translation>搜索菜品</translation>
    </message>
    <message id="暂无数据">
        <source>暂无数据</source>
        <translation>暂无数据</translation>
    </message>
    <message id="全选">
        <source>全选</source>
        <translation>全选</translation>
    </message>
    <message id="确认">
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message id="(单选)">
        <source>(单选)</source>
        <translation>(单选)</translation>
    </message>
    <message id="分批配菜设置">
        <source>分批配菜设置</source>
        <translation>分批配菜设置</translation>
    </message>
    <message id="分批制作设置">
        <source>分批制作设置</source>
        <translation>分批制作设置</translation>
    </message>
    <message id="分批传菜设置">
        <source>分批传菜设置</source>
        <translation>分批传菜设置</translation>
    </message>
    <message id="KDS关联后厨档口的菜品，在传菜屏划菜之后，可打印传菜单帮助传菜员送餐到桌">
        <source>KDS关联后厨档口的菜品，在传菜屏划菜之后，可打印传菜单帮助传菜员送餐到桌</source>
        <translation>KDS关联后厨档口的菜品，在传菜屏划菜之后，可打印传菜单帮助传菜员送餐到桌</translation>
    </message>
    <message id="win7语音播报">
        <source>win7语音播报</source>
        <translation>win7语音播报</translation>
    </message>
    <message id="若当前播报出现异常时，可打开此开关">
        <source>若当前播报出现异常时，可打开此开关</source>
        <translation>若当前播报出现异常时，可打开此开关</translation>
    </message>
</context>
</TS>
